// The site works offline once visited: a service worker (sw.js) keeps every file of it. When a
// new version of the site has been fetched, the page offers to start it. The worker is
// registered once the first board is up, so that its fetching of the whole site does not slow
// the game's start.
const $ = (id) => document.getElementById(id);

function offerUpdate(worker) {
  const offer = $("update");
  offer.hidden = false;
  $("update-reload").onclick = () => worker.postMessage("take over");
}

export function startOffline() {
  if (!("serviceWorker" in navigator)) return;
  window.addEventListener("brantic-board-drawn", registerWorker, { once: true });
}

function registerWorker() {
  const hadController = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadController) location.reload();
  });
  navigator.serviceWorker.register("sw.js").then((registration) => {
    if (registration.waiting && hadController) offerUpdate(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller) offerUpdate(worker);
      });
    });
  }, (error) => console.warn("Brantic: the site will not work offline:", error));
}
