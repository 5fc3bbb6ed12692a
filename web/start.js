// SPDX-License-Identifier: MIT

// Keeps the page's files in the browser, so that after one visit it opens
// without a network (service_worker.js). The worker is registered once the
// program's window has taken the focus and been drawn: starting the worker
// and its fetches of every file would otherwise compete with the program's
// own start, which the page's load event comes before. A page that never
// takes the focus (a tab left in the background) registers it some seconds
// after it has loaded.
if ("serviceWorker" in navigator) {
  let registered = false;
  const register = () => {
    if (registered) return;
    registered = true;
    navigator.serviceWorker.register("service_worker.js");
  };
  document.addEventListener("focusin", () => {
    requestAnimationFrame(() => setTimeout(register));
  }, {once: true});
  window.addEventListener("load", () => setTimeout(register, 3000));
}
