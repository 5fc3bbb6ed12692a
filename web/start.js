// SPDX-License-Identifier: MIT

// Keeps the page's files in the browser, so that after one visit it opens
// without a network (service_worker.js). Registered once the page has
// loaded, so that the worker's fetches do not hold up the page's own.
if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("service_worker.js");
  });
}
