// The polite live region: moves and results read out by screen readers, once each.
const region = () => document.getElementById("announcer");

export function announce(text) {
  const live = region();
  // The same text twice in a row is still news: clear first, then write on the next frame.
  live.textContent = "";
  requestAnimationFrame(() => { live.textContent = text; });
}
