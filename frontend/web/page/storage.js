// What the page keeps in the browser: the program's data folder (/data: "vx.ini", the search log
// and the learn file) in IndexedDB, and the game in progress in the site's local storage. Without
// either the game runs on, keeping nothing.

const STORAGE_WAIT_MS = 3000;
const GAME_KEY = "brantic.game";
// The folders the program finds at start: its data folder and its current one.
const FOLDERS = ["/data", "/files"];

let storage = false;
let syncing = false;
let syncAgain = false;

export function mountStorage() {
  for (const folder of FOLDERS) Module.FS.mkdir(folder);
  let waiting = true;
  const done = () => {
    if (!waiting) return;
    waiting = false;
    Module.removeRunDependency("storage");
  };
  Module.addRunDependency("storage");
  // A store that never answers must not keep the game from starting.
  setTimeout(done, STORAGE_WAIT_MS);
  try {
    Module.FS.mount(Module.FS.filesystems.IDBFS, {}, "/data");
    Module.FS.syncfs(true, (error) => {
      storage = !error;
      if (error) console.warn("Brantic: no storage, nothing will be kept:", error);
      done();
    });
  } catch (error) {
    console.warn("Brantic: no storage, nothing will be kept:", error);
    done();
  }
}

export function persistData() {
  if (!storage) return;
  if (syncing) {
    syncAgain = true;
    return;
  }
  syncing = true;
  try {
    Module.FS.syncfs(false, (error) => {
      if (error) console.warn("Brantic: storage refused the files:", error);
      syncing = false;
      if (syncAgain) {
        syncAgain = false;
        persistData();
      }
    });
  } catch (error) {
    console.warn("Brantic: storage refused the files:", error);
    syncing = false;
  }
}

const isKeptGame = (game) => game !== null && typeof game === "object" &&
  typeof game.moves === "string" && Number.isInteger(game.shown) &&
  typeof game.twoPlayers === "boolean" && typeof game.randomize === "boolean";

// The game as it was last kept, or null; a kept game that does not read is dropped.
export function keptGame() {
  let text = null;
  try {
    text = localStorage.getItem(GAME_KEY);
    if (text === null) return null;
    const game = JSON.parse(text);
    if (isKeptGame(game)) return game;
  } catch (error) {
    if (text === null) return null;  // no storage at all
  }
  console.warn("Brantic: the kept game did not read and is dropped:", text);
  forgetGame();
  return null;
}

export function keepGame(game) {
  try {
    localStorage.setItem(GAME_KEY, JSON.stringify(game));
  } catch (error) {
    console.warn("Brantic: the game could not be kept:", error);
  }
}

export function forgetGame() {
  try {
    localStorage.removeItem(GAME_KEY);
  } catch (error) {
    // nothing kept, nothing to forget
  }
}
