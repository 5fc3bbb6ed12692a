// SPDX-License-Identifier: MIT

// Keeps the page's files in the browser, so that after one visit it opens
// without a network (service_worker.js).
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service_worker.js");
}
