// The page around the game: it builds the window (menus, toolbar, strip, board, status line) and
// hands the program BranticPage, the functions it calls on this thread. The game itself runs in
// WebAssembly on a worker (the window thread) and hears from the page through bridge.js.
import { loadBook } from "./book.js";
import { EVENT, isRunning, post, postCommand, setRunning } from "./bridge.js";
import { copyLink, gameChanged, restoreGame, startAddress } from "./address.js";
import { drawBoard, firstBoard, redraw, setBoardGeometry, startBoard } from "./board.js";
import {
  askSaveName, dialogIsUp, finishSave, openDocument, pickFileToOpen, setDocumentCodes,
  showAbout, showMessage, startDialogs,
} from "./dialogs.js";
import { announce } from "./live.js";
import {
  buildMenus, checkMenuItem, closeMenus, enableMenuItem, menuIsOpen, menuKey, menuKeyUp,
} from "./menus.js";
import { startOffline } from "./offline.js";
import { mountStorage, persistData } from "./storage.js";
import { showMarks, showStrip } from "./strip.js";
import { addToolbarButton, loadStrip, setToolbarImage } from "./toolbar.js";
import { KEYS, MENUS, PAGE_COMMAND } from "./vocabulary.js";

const $ = (id) => document.getElementById(id);

const PAGE_COMMANDS = { [PAGE_COMMAND.copyLink]: copyLink };

function choose(command) {
  if (PAGE_COMMANDS[command]) PAGE_COMMANDS[command]();
  else postCommand(command);
}

// Letters go by the letter the key gives, whatever its place on the keyboard; digits and the
// arrows by their name.
function gameKey(event) {
  if (event.key.length === 1) return KEYS[event.key.toLowerCase()];
  return KEYS[event.key];
}

function onKey(event) {
  if (menuKey(event)) {
    event.preventDefault();
    event.stopPropagation();
    return;
  }
  if (dialogIsUp() || menuIsOpen() || event.ctrlKey || event.altKey || event.metaKey) return;
  // Keys typed into a field or pressed on a button are theirs.
  if (event.target.closest?.("input, button, [role=menuitem]") &&
      ["Enter", " "].includes(event.key)) return;
  const command = gameKey(event);
  if (command === undefined) return;
  event.preventDefault();
  postCommand(command);
}

function onKeyUp(event) {
  if (menuKeyUp(event)) event.preventDefault();
}

function showEnded() {
  setRunning(false);
  persistData();
  closeMenus();
  $("window").hidden = true;
  $("ended").hidden = false;
  $("start-again").focus();
}

function start() {
  buildMenus(MENUS, choose);
  loadStrip();
  startBoard();
  startDialogs();
  startAddress();
  startOffline();
  document.addEventListener("keydown", onKey);
  document.addEventListener("keyup", onKeyUp);
  $("start-again").addEventListener("click", () => location.reload());
  window.addEventListener("pagehide", persistData);
}

window.BranticPage = {
  setBoardGeometry,
  setDocumentCodes,
  addToolbarButton: (tag, command, tooltip) => addToolbarButton(tag, command, tooltip, choose),
  setToolbarImage,
  checkMenuItem,
  enableMenuItem,
  drawBoard: (cells) => drawBoard(cells),
  redraw,
  setStatus(text) {
    $("status").textContent = text;
    $("notice").textContent = "";
  },
  showStrip,
  showMarks,
  showMessage,
  showAbout,
  pickFileToOpen,
  askSaveName,
  finishSave,
  openDocument,
  persistData,
  showEnded,
  keepGame: gameChanged,
  restoreGame,
  announce,
  get firstBoardAt() { return firstBoard(); },
  get running() { return isRunning(); },
  post,
  EVENT,
};

window.Module = {
  preRun: [mountStorage, loadBook],
  onRuntimeInitialized: () => setRunning(true),
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
};

start();
// The program, once the page it calls is in place.
const program = document.createElement("script");
program.src = "brantic.js";
document.body.append(program);
