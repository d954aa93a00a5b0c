// The position shown, as a link: "#moves=4453" (columns 1 to 7, as brantic-cli writes them). The
// address follows the game without adding to the browser's history, a link opens its position,
// and Copy Link gives it, through the system's share sheet where a phone has one.
import { EVENT, post } from "./bridge.js";
import { forgetGame, keepGame, keptGame } from "./storage.js";
import { announce } from "./live.js";

const PREFIX = "#moves=";
let shownHash = "";

function linkedMoves(fragment = location.hash) {
  const hash = decodeURIComponent(fragment);
  return hash.startsWith(PREFIX) ? hash.slice(PREFIX.length) : null;
}

// An empty board leaves the address bare.
function showInAddress(moves) {
  shownHash = moves ? PREFIX + moves : "";
  putInAddress(shownHash);
}

function putInAddress(hash) {
  if (location.hash === hash) return;
  history.replaceState(history.state, "", hash || location.pathname + location.search);
}

// From the program, whenever the game changed.
export function gameChanged(moves, shown, twoPlayers, randomize) {
  keepGame({ moves, shown, twoPlayers: Boolean(twoPlayers), randomize: Boolean(randomize) });
  showInAddress(moves.slice(0, shown));
}

// At start, once the program is ready: the position the address names, and with it the rest
// of the kept game where it is the same one; without a position in the address, the kept game.
export function restoreGame() {
  const linked = linkedMoves();
  const kept = keptGame();
  const keptShown = kept && kept.moves.slice(0, kept.shown);
  // The kept game comes first, also under a link: a refused link then leaves it as it was.
  if (kept) {
    post(EVENT.restoreOptions, kept.twoPlayers ? 1 : 0, kept.randomize ? 1 : 0);
    // The kept game is quietly dropped if it no longer reads.
    post(EVENT.openMoves, kept.shown, 1, kept.moves);
  }
  if (linked !== null && linked !== keptShown) {
    if (kept === null) forgetGame();
    post(EVENT.openMoves, linked.length, 0, linked);
  }
}

// A position typed into the address while the game runs. It is taken from the event: the
// game may have put its own position in the address since, before the event came.
function onHashChange(event) {
  const { hash } = new URL(event.newURL);
  if (hash === shownHash) return;
  const linked = linkedMoves(hash);
  if (linked !== null) post(EVENT.openMoves, linked.length, 0, linked);
  // The address goes on showing the board: an opened position puts itself there, and a refused
  // link, or a fragment that is no link at all, must not stay to be copied or reloaded.
  putInAddress(shownHash);
}

export async function copyLink() {
  const url = location.href;
  const coarse = window.matchMedia("(pointer: coarse)").matches;
  if (navigator.share && coarse) {
    try {
      await navigator.share({ title: document.title, url });
      return;
    } catch (error) {
      if (error.name === "AbortError") return;
    }
  }
  try {
    await navigator.clipboard.writeText(url);
    document.getElementById("notice").textContent = "Link copied.";
    announce("Link copied.");
  } catch (error) {
    document.getElementById("notice").textContent = url;
  }
}

export function startAddress() {
  window.addEventListener("hashchange", onHashChange);
}
