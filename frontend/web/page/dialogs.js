// The dialogs the program asks for, each answered with a reply event when it closes: the
// message box, the About box, the file to open, the name to save under, and help pages opened
// in a tab of their own.
import { EVENT, isRunning, post, reply } from "./bridge.js";
import { closeMenus } from "./menus.js";
import { announce } from "./live.js";
import { vocabulary } from "./vocabulary.js";

// The program's current folder: the game files given to it and the one it saves.
const FILES = "/files";
const GAME_SUFFIX = ".vx";
// How long a download's address stays valid: the browser has taken the file long before.
const DOWNLOAD_LINK_SECONDS = 60;

const $ = (id) => document.getElementById(id);
let saveHandle = null;
export const dialogIsUp = () => document.querySelector("dialog[open]") !== null;

export function setAboutText(title, text) {
  const box = $("about-box");
  box.querySelector(".caption").textContent = title;
  box.querySelector(".text").textContent = text;
}

// Shows the dialog; when it closes, answer(returnValue) tells the window thread. The answer
// goes as the dialog closes, before whatever the person does next: the dialog's close event
// comes later, and Chromium hands a click or a new address to the page before it.
function showDialog(dialog, answer, escapeCloses) {
  const focusBefore = document.activeElement;
  dialog.returnValue = "";
  dialog.oncancel = (event) => { if (!escapeCloses) event.preventDefault(); };
  const closing = new MutationObserver(() => {
    if (dialog.open) return;
    closing.disconnect();
    if (focusBefore && document.contains(focusBefore)) focusBefore.focus?.();
    answer(dialog.returnValue);
  });
  closing.observe(dialog, { attributes: true, attributeFilter: ["open"] });
  closeMenus();
  dialog.showModal();
}

export function showMessage(text, title, spoken = text) {
  const box = $("message-box");
  box.querySelector(".caption").textContent = title;
  box.querySelector(".text").textContent = text;
  announce(spoken);
  showDialog(box, () => reply(1), true);
}

// Like the desktop programs' About box, it closes with OK or Enter, not with Escape.
export function showAbout() {
  showDialog($("about-box"), () => reply(1), false);
}

// A file the page was given, in the program's current folder (FILES), which holds nothing else:
// the program names it as the person does.
function placeFile(file) {
  return file.arrayBuffer().then((data) => {
    for (const old of Module.FS.readdir(FILES)) {
      if (old !== "." && old !== "..") Module.FS.unlink(`${FILES}/${old}`);
    }
    const name = file.name.replace(/[/\\]/g, "_") || `game${GAME_SUFFIX}`;
    Module.FS.writeFile(`${FILES}/${name}`, new Uint8Array(data));
    return name;
  });
}

export function pickFileToOpen() {
  const picker = $("file-picker");
  picker.value = "";
  picker.onchange = () => {
    const file = picker.files[0];
    if (!file) return reply(0);
    placeFile(file).then((name) => reply(1, name), () => reply(0));
  };
  picker.oncancel = () => reply(0);
  try {
    picker.showPicker();
  } catch (error) {
    reply(0);  // no user gesture: the browser shows no picker
  }
}

// A name typed without a suffix gets the game files' own, so that Load Game lists it.
const withSuffix = (name) => (/\.[^./\\]+$/.test(name) ? name : name + GAME_SUFFIX);

export function askSaveName() {
  saveHandle = null;
  if (window.showSaveFilePicker) {
    window.showSaveFilePicker({
      suggestedName: `game${GAME_SUFFIX}`,
      types: [{ description: "Brantic games", accept: { "application/octet-stream": [GAME_SUFFIX] } }],
    }).then((handle) => {
      saveHandle = handle;
      reply(1, handle.name);
    }, (error) => {
      if (error.name === "AbortError") reply(0);
      else askSaveNameInPage();
    });
    return;
  }
  askSaveNameInPage();
}

function askSaveNameInPage() {
  const box = $("save-box");
  const input = box.querySelector("input");
  showDialog(box, (value) => {
    const saveName = input.value.trim().replace(/[/\\]/g, "_");
    if (value === "save" && saveName) reply(1, withSuffix(saveName));
    else reply(0);
  }, true);
  input.select();
}

export function finishSave(name) {
  const handle = saveHandle;
  saveHandle = null;
  const path = `${FILES}/${name}`;
  if (!Module.FS.analyzePath(path).exists) return;
  const data = Module.FS.readFile(path);
  Module.FS.unlink(path);
  if (handle) {
    handle.createWritable()
      .then((stream) => stream.write(data).then(() => stream.close()))
      .catch((error) => console.warn("Brantic: the game could not be written:", error));
    return;
  }
  const url = URL.createObjectURL(new Blob([data], { type: "application/octet-stream" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_LINK_SECONDS * 1000);
}

function onDrop(event) {
  event.preventDefault();
  const file = event.dataTransfer.files[0];
  if (!file || !isRunning()) return;
  placeFile(file).then((name) => post(EVENT.drop, 0, 0, name), () => {});
}

function onDragOver(event) {
  if (!event.dataTransfer.types.includes("Files")) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = "copy";
}

// Checks that the page is there, then opens it in a tab of its own.
export function openDocument(target) {
  const documentCodes = vocabulary.documents;
  fetch(target, { method: "HEAD" })
    .then((response) => {
      if (!response.ok) return documentCodes.notFound;
      return window.open(target, "_blank") ? documentCodes.opened : documentCodes.noViewer;
    }, () => documentCodes.notFound)
    .then((code) => reply(code));
}

export function startDialogs() {
  document.addEventListener("dragover", onDragOver);
  document.addEventListener("drop", onDrop);
}
