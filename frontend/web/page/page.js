// The page around the game: it builds the window (menus, toolbar, strip, board, review panel,
// status line) and hands the program BranticPage, the functions it calls on this thread. The game
// itself runs in WebAssembly on a worker (the window thread) and hears from the page through
// bridge.js.
// Evaluated before this page: the program's files are asked for before the page lets the
// program run.
import "./program_files.js";
import { isRunning, postCommand, setRunning } from "./bridge.js";
import { copyLink, gameChanged, restoreGame, startAddress } from "./address.js";
import {
  boardRect, buildBoard, drawBoard, firstBoard, redraw, setImageSizes, startBoard,
} from "./board.js";
import {
  askSaveName, dialogIsUp, finishSave, openDocument, pickFileToOpen, setAboutText, showAbout,
  showMessage, startDialogs,
} from "./dialogs.js";
import { announce } from "./live.js";
import {
  buildMenus, checkMenuItem, closeMenus, enableMenuItem, menuIsOpen, menuKey, menuKeyUp, startMenus,
} from "./menus.js";
import { startOffline } from "./offline.js";
import { persistData } from "./storage.js";
import { whenProgramLoaded } from "./program.js";
import {
  placeReview, showReview, showReviewPanel, startReview, takeReviewLook,
} from "./review.js";
import { showMarks, showStrip, startStrip } from "./strip.js";
import { addToolbarButton, loadStrip, setToolbarImage } from "./toolbar.js";
import { PAGE_ITEMS, setVocabulary, vocabulary } from "./vocabulary.js";

const $ = (id) => document.getElementById(id);

const PAGE_COMMANDS = { "copy-link": copyLink };

function choose(command) {
  if (PAGE_COMMANDS[command]) PAGE_COMMANDS[command]();
  else postCommand(command);
}

// The core's keys go by where they lie ("KeyA", "Digit1", "Numpad1"); letters are matched by the
// letter the key gives wherever it lies, digits by the digit, other keys by their name.
let keys = new Map();

function keyName(position) {
  const letter = /^Key([A-Z])$/.exec(position);
  if (letter) return letter[1].toLowerCase();
  const digit = /^(?:Digit|Numpad)(\d)$/.exec(position);
  return digit ? digit[1] : position;
}

// The number row drops stones whatever the layout types on it ("&" for 1 on some).
function gameKey(event) {
  const column = /^Digit\d$/.test(event.code) ? keys.get(keyName(event.code)) : undefined;
  return column ?? keys.get(event.key.length === 1 ? event.key.toLowerCase() : event.key);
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

// The program's first call: everything built from its tables.
function takeVocabulary(given) {
  setVocabulary(given);
  keys = new Map(vocabulary.keys.map(({ key, command }) => [keyName(key), command]));
  buildMenus(vocabulary.menus, PAGE_ITEMS, choose);
  buildBoard();
  takeReviewLook();
  loadStrip();
}

function start() {
  startMenus();
  startBoard();
  startStrip();
  startReview();
  startDialogs();
  startAddress();
  startOffline();
  document.addEventListener("keydown", onKey);
  document.addEventListener("keyup", onKeyUp);
  $("start-again").addEventListener("click", () => location.reload());
  window.addEventListener("pagehide", persistData);
}

window.BranticPage = {
  setVocabulary: takeVocabulary,
  setImageSizes,
  setAboutText,
  addToolbarButton: (tag, command, tooltip) => addToolbarButton(tag, command, tooltip, choose),
  setToolbarImage,
  checkMenuItem,
  enableMenuItem,
  drawBoard: (cells) => drawBoard(cells),
  redraw,
  setStatus(text) {
    const finger = window.matchMedia("(pointer: coarse)").matches;
    $("status").textContent = (finger && vocabulary.touchStatus[text]) || text;
    $("notice").textContent = "";
  },
  // The strip takes height from the board's side, which the panel below it makes room for.
  showStrip(on) {
    showStrip(on);
    placeReview();
  },
  showMarks,
  showReviewPanel,
  showReview,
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
  // Where the board lies in the board area, as the core laid it out.
  get boardRect() { return boardRect(); },
  get running() { return isRunning(); },
};

Module.onRuntimeInitialized = () => setRunning(true);
start();
// The program runs once the page is in place to hear from it (and its files are in).
whenProgramLoaded(() => Module.removeRunDependency("page"));
