// Makes the page an app that plays offline: registers the service worker
// (service-worker.js) where browsers allow one, on this machine or over
// https, and looks for a new one on every visit. A new build's worker takes
// over only once this page has loaded all of its own build, so that no page
// runs files of two builds; the next visit then starts from the new build's
// cache. Runs after page.js.
"use strict";

(function () {
  const local = ["localhost", "127.0.0.1", "[::1]"];
  const allowed = location.protocol === "https:" ||
                  (location.protocol === "http:" && local.includes(location.hostname));
  if (!allowed || !("serviceWorker" in navigator)) return;

  let loaded = false;
  navigator.serviceWorker.register("service-worker.js").then(function (registration) {
    function promote() {
      if (loaded && registration.waiting) registration.waiting.postMessage("timeseek-take-over");
    }
    function watch(worker) {
      if (!worker) return;
      worker.addEventListener("statechange", function () {
        if (worker.state === "installed") promote();
      });
    }
    watch(registration.installing);  // an update found before this ran
    registration.addEventListener("updatefound", function () { watch(registration.installing); });
    window.timeseek.ready.then(function () {
      loaded = true;
      promote();
      // Browsers look for a new worker on a visit only now and then; once the
      // game runs, ask the server on every visit (offline that fails, quietly).
      if (registration.active && !registration.installing && !registration.waiting) {
        registration.update().catch(function () {});
      }
    });
  }).catch(function (error) {
    // Offline, the check for a new worker fails and the one there goes on
    // serving; without any worker the page still plays, only not offline.
    console.warn("Timeseek: the offline worker could not be registered or updated: " + error);
  });
})();
