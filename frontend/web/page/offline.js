// The site works offline once visited: a service worker (sw.js) keeps every file of it. When a
// new version of the site has been fetched, the page offers to start it.
const $ = (id) => document.getElementById(id);

function offerUpdate(worker) {
  const offer = $("update");
  offer.hidden = false;
  $("update-reload").onclick = () => worker.postMessage("take over");
}

export function startOffline() {
  if (!("serviceWorker" in navigator)) return;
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
