// The menu bar, after the menubar pattern: Alt or F10 enters it; the arrows, Home and End move;
// Enter and Space choose; Escape steps back out; a letter chooses the item it underlines, or
// else moves to the next item starting with it. A mouse opens menus by pointing once one is
// open; a finger opens and closes them by tapping, and a submenu that has no room beside its
// item opens inside its parent, pushing the items below down, so that it never covers them.

let bar = null;
let choose = null;  // (command) => void
let focusBefore = null;
let altAlone = false;
// Whether the keyboard took the menu bar: Escape then steps back to the titles, where after a
// mouse's opening it leaves the menus at once.
let keyboardMode = false;

const ROLES = { plain: "menuitem", check: "menuitemcheckbox", radio: "menuitemradio" };

// The label with its underlined letter, the key beside it, and the letter that chooses it.
function labelParts(text) {
  const [label, key = ""] = text.split("\t");
  const span = document.createElement("span");
  span.className = "label";
  const mark = label.indexOf("&");
  let mnemonic = null;
  if (mark < 0) {
    span.textContent = label;
  } else {
    mnemonic = label[mark + 1].toLowerCase();
    const letter = document.createElement("u");
    letter.textContent = label[mark + 1];
    span.append(label.slice(0, mark), letter, label.slice(mark + 2));
  }
  const keySpan = document.createElement("span");
  keySpan.className = "key";
  keySpan.textContent = key.trim();
  keySpan.setAttribute("aria-hidden", "true");
  return { span, keySpan, mnemonic };
}

const isMouse = (event) => event.pointerType === "mouse";
const itemsOf = (popup) => [...popup.querySelectorAll(":scope > li > .item")];
const titles = () => [...bar.querySelectorAll(".menu-title")];
const entryOf = (item) => item.parentElement;
const submenuOf = (item) => entryOf(item).querySelector(":scope > .popup");
const disabled = (item) => item.getAttribute("aria-disabled") === "true";

function buildPopup(entries, label) {
  const list = document.createElement("ul");
  list.className = "popup";
  list.setAttribute("role", "menu");
  list.setAttribute("aria-label", label);
  list.tabIndex = -1;
  for (const [text, target, kind] of entries) {
    const entry = document.createElement("li");
    entry.setAttribute("role", "none");
    const item = document.createElement("div");
    item.className = "item";
    item.tabIndex = -1;
    const { span, keySpan, mnemonic } = labelParts(text);
    if (mnemonic) item.dataset.mnemonic = mnemonic;
    const check = document.createElement("span");
    check.className = "check";
    check.setAttribute("aria-hidden", "true");
    item.append(check, span, keySpan);
    entry.append(item);
    if (Array.isArray(target)) {
      item.setAttribute("role", "menuitem");
      item.classList.add("submenu");
      item.setAttribute("aria-haspopup", "menu");
      item.setAttribute("aria-expanded", "false");
      entry.append(buildPopup(target, span.textContent));
      item.addEventListener("pointerenter", (event) => {
        if (isMouse(event)) openSubmenu(entry, false);
      });
      // The mouse opened it by pointing; a finger opens and closes it by tapping.
      item.addEventListener("click", (event) => {
        if (entry.classList.contains("open") && !isMouse(event)) closeSubmenu(entry);
        else openSubmenu(entry, false);
      });
    } else {
      item.setAttribute("role", ROLES[kind]);
      if (kind !== "plain") item.setAttribute("aria-checked", "false");
      item.dataset.command = target;
      item.addEventListener("pointerenter", (event) => {
        if (isMouse(event)) closeSubmenusBeside(entry);
      });
      item.addEventListener("click", (event) => {
        event.stopPropagation();
        chooseItem(item);
      });
    }
    list.append(entry);
  }
  return list;
}

function chooseItem(item) {
  if (disabled(item)) return;
  if (item.classList.contains("submenu")) {
    openSubmenu(entryOf(item), true);
    return;
  }
  leaveMenus();
  const { command } = item.dataset;
  choose(/^\d+$/.test(command) ? Number(command) : command);
}

function closeSubmenusBeside(entry) {
  for (const open of entry.parentElement.querySelectorAll(":scope > li.open")) {
    if (open !== entry) closeSubmenu(open);
  }
}

function closeSubmenu(entry) {
  for (const open of [entry, ...entry.querySelectorAll("li.open")]) {
    open.classList.remove("open");
    open.querySelector(":scope > .item").setAttribute("aria-expanded", "false");
  }
}

// To the right of its item; where that leaves the viewport, to the left; where that would too
// (a phone), inside its parent menu.
function openSubmenu(entry, focusFirst) {
  closeSubmenusBeside(entry);
  entry.classList.add("open");
  entry.querySelector(":scope > .item").setAttribute("aria-expanded", "true");
  const popup = submenuOf(entry.querySelector(":scope > .item"));
  const width = document.documentElement.clientWidth;
  popup.style.top = "";
  popup.style.maxHeight = "";
  for (const place of ["rightward", "leftward", "inside"]) {
    popup.classList.remove("leftward", "inside");
    if (place !== "rightward") popup.classList.add(place);
    const box = popup.getBoundingClientRect();
    if (place === "inside" || (box.left >= 0 && box.right <= width)) break;
  }
  fitHeight(popup);
  const menu = entry.closest(".menu");
  placeMenu(menu, menu.querySelector(":scope > .popup"));
  if (focusFirst) focusItem(itemsOf(popup)[0]);
}

// A submenu beside its item that would run off a short screen moves up, and where it is taller
// than the screen, it scrolls.
function fitHeight(popup) {
  if (popup.classList.contains("inside")) return;
  const height = document.documentElement.clientHeight;
  const box = popup.getBoundingClientRect();
  if (box.height > height) {
    popup.style.maxHeight = `${height}px`;
    popup.style.overflowY = "auto";
  }
  const over = popup.getBoundingClientRect().bottom - height;
  if (over > 0) popup.style.top = `${popup.offsetTop - over}px`;
}

// Below its title, moved left as far as it must to stay on a narrow screen.
function placeMenu(menu, popup) {
  popup.style.left = "";
  const width = document.documentElement.clientWidth;
  const box = popup.getBoundingClientRect();
  if (box.right > width) {
    const room = menu.getBoundingClientRect().left;
    popup.style.left = `${-Math.min(room, box.right - width)}px`;
  }
}

function openMenu(menu, focus = null) {
  closeMenus();
  menu.classList.add("open");
  const title = menu.querySelector(".menu-title");
  title.setAttribute("aria-expanded", "true");
  const popup = menu.querySelector(":scope > .popup");
  placeMenu(menu, popup);
  const items = itemsOf(popup);
  if (focus === "first") focusItem(items[0]);
  else if (focus === "last") focusItem(items[items.length - 1]);
  else popup.focus({ preventScroll: true });
}

export function closeMenus() {
  for (const open of bar.querySelectorAll(".open")) open.classList.remove("open");
  for (const expanded of bar.querySelectorAll("[aria-expanded]")) {
    expanded.setAttribute("aria-expanded", "false");
  }
}

export const menuIsOpen = () => bar.querySelector(".menu.open") !== null;
const inBar = () => bar.contains(document.activeElement);

// Closes the menus and gives the focus back to where it was before the menu bar took it.
function leaveMenus() {
  closeMenus();
  keyboardMode = false;
  if (!inBar()) return;
  const back = focusBefore && document.contains(focusBefore) ? focusBefore : document.body;
  focusBefore = null;
  if (back === document.body) document.activeElement.blur();
  else back.focus();
}

function focusItem(item) {
  if (item) item.focus();
}

function focusTitle(title) {
  for (const other of titles()) other.tabIndex = other === title ? 0 : -1;
  title.focus();
}

function enterBar() {
  keyboardMode = true;
  if (!inBar()) focusBefore = document.activeElement;
  focusTitle(titles()[0]);
}

function step(list, current, by) {
  const index = list.indexOf(current);
  return list[(index + by + list.length) % list.length];
}

// The item the letter chooses (its underlined letter) or else the next one starting with it.
function byLetter(items, current, letter) {
  const marked = items.find((item) => item.dataset.mnemonic === letter);
  if (marked) return { item: marked, choose: true };
  const start = items.indexOf(current);
  for (let i = 1; i <= items.length; ++i) {
    const item = items[(start + i) % items.length];
    const text = item.querySelector(".label").textContent.trim().toLowerCase();
    if (text.startsWith(letter)) return { item, choose: false };
  }
  return null;
}

function titleKey(event, title) {
  const menu = title.parentElement;
  const open = menu.classList.contains("open");
  switch (event.key) {
    case "ArrowRight":
    case "ArrowLeft": {
      const next = step(titles(), title, event.key === "ArrowRight" ? 1 : -1);
      focusTitle(next);
      if (open) openMenu(next.parentElement, "first");
      return true;
    }
    case "ArrowDown":
    case "Enter":
    case " ":
      openMenu(menu, "first");
      return true;
    case "ArrowUp":
      openMenu(menu, "last");
      return true;
    case "Home":
    case "End":
      focusTitle(event.key === "Home" ? titles()[0] : titles().at(-1));
      return true;
    case "Escape":
      leaveMenus();
      return true;
    default:
      return letterKey(event, titles(), title, (found) => {
        focusTitle(found);
        openMenu(found.parentElement, "first");
      });
  }
}

function letterKey(event, items, current, onFound) {
  if (event.key.length !== 1 || event.ctrlKey || event.metaKey) return false;
  const found = byLetter(items, current, event.key.toLowerCase());
  if (found) onFound(found.item, found.choose);
  return true;  // no letter reaches the game while the menus have the focus
}

function popupKey(event, popup) {
  const items = itemsOf(popup);
  const item = event.target.closest(".item");
  const parentEntry = popup.parentElement.closest("li");
  const menu = popup.closest(".menu");
  const title = menu.querySelector(".menu-title");
  switch (event.key) {
    case "ArrowDown":
      focusItem(item ? step(items, item, 1) : items[0]);
      return true;
    case "ArrowUp":
      focusItem(item ? step(items, item, -1) : items.at(-1));
      return true;
    case "Home":
      focusItem(items[0]);
      return true;
    case "End":
      focusItem(items.at(-1));
      return true;
    case "ArrowRight":
      if (item && item.classList.contains("submenu")) {
        openSubmenu(entryOf(item), true);
      } else {
        const next = step(titles(), title, 1);
        focusTitle(next);
        openMenu(next.parentElement, "first");
      }
      return true;
    case "ArrowLeft":
      if (parentEntry) {
        closeSubmenu(parentEntry);
        focusItem(parentEntry.querySelector(":scope > .item"));
      } else {
        const previous = step(titles(), title, -1);
        focusTitle(previous);
        openMenu(previous.parentElement, "first");
      }
      return true;
    case "Enter":
    case " ":
      if (item) chooseItem(item);
      return true;
    case "Escape":
      if (parentEntry) {
        closeSubmenu(parentEntry);
        focusItem(parentEntry.querySelector(":scope > .item"));
      } else if (keyboardMode) {
        closeMenus();
        focusTitle(title);
      } else {
        leaveMenus();
      }
      return true;
    case "Tab":
      leaveMenus();
      return false;
    default:
      return letterKey(event, items, item, (found, chosen) => {
        if (chosen) chooseItem(found);
        else focusItem(found);
      });
  }
}

// Keys for the menu bar; true when the key was the menus' and must not reach the game.
export function menuKey(event) {
  if (event.key === "F10" && !event.shiftKey) {
    if (inBar()) leaveMenus();
    else enterBar();
    return true;
  }
  if (event.key === "Alt") {
    altAlone = true;
    return false;
  }
  altAlone = false;
  // Alt with a letter opens the menu whose title starts with it.
  if (event.altKey && !event.ctrlKey && event.key.length === 1) {
    const found = byLetter(titles(), null, event.key.toLowerCase());
    if (!found) return false;
    if (!inBar()) focusBefore = document.activeElement;
    keyboardMode = true;
    focusTitle(found.item);
    openMenu(found.item.parentElement, "first");
    return true;
  }
  const popup = document.activeElement?.closest?.("#menubar [role=menu]");
  if (popup) return popupKey(event, popup);
  const title = document.activeElement?.closest?.("#menubar .menu-title");
  if (title) return titleKey(event, title);
  // A menu opened by the mouse, the focus elsewhere: its keys still go to the menu.
  const open = bar.querySelector(".menu.open > .popup");
  if (open) {
    if (!inBar()) focusBefore = document.activeElement;
    return popupKey(event, open);
  }
  return false;
}

// Alt pressed and let go with nothing between enters the menu bar, or leaves it.
export function menuKeyUp(event) {
  if (event.key !== "Alt" || !altAlone) return false;
  altAlone = false;
  if (inBar()) leaveMenus();
  else enterBar();
  return true;
}

// The flat table (level, label, command, kind) as a tree: [label, entries] for a popup,
// [label, command, kind] for an item.
function menuTree(table) {
  const root = [];
  const open = [root];
  for (const { level, label, command, kind } of table) {
    const parent = open[level];
    if (kind === "popup") {
      const entries = [];
      parent.push([label, entries]);
      open[level + 1] = entries;
    } else {
      parent.push([label, command, kind]);
    }
  }
  return root;
}

export function buildMenus(table, pageItems, onChoose) {
  bar = document.getElementById("menubar");
  choose = onChoose;
  bar.replaceChildren();
  const menus = menuTree(table);
  const first = menus[0][1];
  first.splice(first.length - 1, 0, ...pageItems.map(({ label, command, kind }) =>
    [label, command, kind]));
  menus.forEach(([text, entries], index) => {
    const menu = document.createElement("div");
    menu.className = "menu";
    menu.setAttribute("role", "none");
    const title = document.createElement("button");
    title.type = "button";
    title.className = "menu-title";
    title.setAttribute("role", "menuitem");
    title.setAttribute("aria-haspopup", "menu");
    title.setAttribute("aria-expanded", "false");
    title.tabIndex = index === 0 ? 0 : -1;
    const { span, mnemonic } = labelParts(text);
    if (mnemonic) title.dataset.mnemonic = mnemonic;
    title.append(span);
    title.addEventListener("click", (event) => {
      // Enter and Space come as keys first (titleKey); this is a mouse or a finger.
      if (menu.classList.contains("open")) {
        leaveMenus();
      } else {
        keyboardMode = event.detail === 0;
        openMenu(menu, keyboardMode ? "first" : null);
      }
    });
    // With one menu open, pointing the mouse at another title opens that one.
    title.addEventListener("pointerenter", (event) => {
      if (isMouse(event) && menuIsOpen() && !menu.classList.contains("open")) openMenu(menu);
    });
    menu.append(title, buildPopup(entries, span.textContent));
    bar.append(menu);
  });
}

// A press outside the menu bar that closes an open menu does only that: neither it nor the
// click it ends in reaches the board or a button beneath.
let swallowClick = false;

function swallow(event) {
  event.preventDefault();
  event.stopPropagation();
}

export function startMenus() {
  document.addEventListener("pointerdown", (event) => {
    swallowClick = false;
    if (event.target.closest("#menubar") || !menuIsOpen()) return;
    closeMenus();
    swallowClick = true;
    swallow(event);
  }, { capture: true });
  document.addEventListener("click", (event) => {
    if (!swallowClick) return;
    swallowClick = false;
    swallow(event);
  }, { capture: true });
}

const items = (command) => document.querySelectorAll(`#menubar .item[data-command="${command}"]`);

export function checkMenuItem(command, checked) {
  for (const item of items(command)) item.setAttribute("aria-checked", checked ? "true" : "false");
}

export function enableMenuItem(command, enabled) {
  for (const item of items(command)) {
    item.setAttribute("aria-disabled", enabled ? "false" : "true");
  }
}
