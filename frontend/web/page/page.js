"use strict";
// The page around the game: menus, keys, toolbar, board, status line, dialogs, files and storage.
// The game itself runs in WebAssembly on a worker (the window thread); it calls the functions
// of BranticPage on this thread and hears from the page through web_post_event.

const BranticPage = (() => {
  // Shared with page_events.h.
  const EVENT = { command: 1, click: 2, drop: 3, reply: 4 };
  // Shared with command_ids.h.
  const CMD = {
    newGame: 101, quit: 102, beginner: 105, intermediate: 106, expert: 107, play: 108, help: 109,
    about: 110, master: 111, spareOption: 115, back: 11845, forward: 11846, homepage: 11847,
    tutorial: 11848, values: 11849, load: 11850, save: 11851, twoPlayers: 11852, infinite: 11853,
    searchWin: 11854, randomize: 11855, smart: 12000, average: 12001, dumb: 12002,
    showAnalysis: 12100, firstColumn: 12101,
  };
  // The codes the desktop shells give for a document: opened, not found, no viewer.
  const DOCUMENT = { opened: 33, notFound: 2, noViewer: 31 };
  // The same menus as the Windows program; "&" marks the underlined letter, "\t" the key.
  const MENUS = [
    ["File", [["Save Game", CMD.save], ["Load Game", CMD.load], ["&Quit", CMD.quit]]],
    ["Command", [["&New Game", CMD.newGame], ["Back \t<-", CMD.back],
      ["Forward\t->", CMD.forward], ["&Play", CMD.play]]],
    ["Options", [
      ["Levels", [["Beginner", CMD.beginner], ["Intermediate", CMD.intermediate],
        ["Expert", CMD.expert], ["Master", CMD.master], ["Infinite", CMD.infinite],
        ["Game Theoretic Values", CMD.values], ["Search Win", CMD.searchWin]]],
      ["Evaluation", [["Smart", CMD.smart], ["Average", CMD.average], ["Dumb", CMD.dumb]]],
      ["2 Players", CMD.twoPlayers], ["Randomize", CMD.randomize],
      ["Show Analysis\tV", CMD.showAnalysis]]],
    ["Help", [["&Help", CMD.help], ["Brantic Homepage", CMD.homepage],
      ["Brantic Tutorial", CMD.tutorial], ["&About", CMD.about]]],
  ];
  // The accelerators: the keys alone, without Shift, Ctrl or Alt looked at.
  const KEYS = {
    KeyN: CMD.newGame, KeyQ: CMD.quit, KeyP: CMD.play, KeyH: CMD.help, KeyA: CMD.about,
    KeyB: CMD.spareOption, ArrowLeft: CMD.back, ArrowRight: CMD.forward, KeyV: CMD.showAnalysis,
  };
  // Keys 1 to 7, on the main row and the keypad, drop a stone in that column.
  for (let column = 0; column < 7; ++column) {
    KEYS[`Digit${column + 1}`] = CMD.firstColumn + column;
    KEYS[`Numpad${column + 1}`] = CMD.firstColumn + column;
  }
  // The marks of column_marks.h (none, win, draw, loss, undecided, full): shape and word.
  const MARKS = [null, ["win", "\u25cf", "win"], ["draw", "\u25a0", "draw"],
    ["loss", "\u25c6", "loss"], ["undecided", "\u25cb", "?"], null];
  const DARK_GREY = "rgb(64, 64, 64)";
  // The toolbar strip's backdrop, shown transparent.
  const STRIP_BACKDROP = [192, 192, 192];
  const STORAGE_WAIT_MS = 3000;
  // The program's current folder: the game files given to it and the one it saves.
  const FILES = "/files";
  // Where the program looks for the opening book.
  const BOOK_FOLDER = "/book";

  const $ = (id) => document.getElementById(id);
  let running = false;

  function post(kind, a = 0, b = 0, text = null) {
    if (!running) return;
    const pointer = text === null ? 0 : Module.allocateUTF8(text);
    Module._web_post_event(kind, a, b, pointer);
  }
  const reply = (code, text = null) => post(EVENT.reply, code, 0, text);
  const dialogIsUp = () => document.querySelector("dialog[open]") !== null;

  // ---- Menus
  function menuLabel(text) {
    const [label, key = ""] = text.split("\t");
    const span = document.createElement("span");
    span.className = "label";
    const mark = label.indexOf("&");
    if (mark < 0) {
      span.textContent = label;
    } else {
      const letter = document.createElement("u");
      letter.textContent = label[mark + 1];
      span.append(label.slice(0, mark), letter, label.slice(mark + 2));
    }
    const keySpan = document.createElement("span");
    keySpan.className = "key";
    keySpan.textContent = key;
    return [span, keySpan];
  }

  function buildPopup(entries) {
    const list = document.createElement("ul");
    list.className = "popup";
    list.setAttribute("role", "menu");
    for (const [text, target] of entries) {
      const item = document.createElement("li");
      item.setAttribute("role", "menuitem");
      const check = document.createElement("span");
      check.className = "check";
      item.append(check, ...menuLabel(text));
      if (Array.isArray(target)) {
        item.classList.add("submenu");
        item.setAttribute("aria-haspopup", "menu");
        item.append(buildPopup(target));
        item.addEventListener("pointerenter", () => openSubmenu(item));
        item.addEventListener("click", (event) => {
          if (event.target.closest("li") === item) openSubmenu(item);
        });
      } else {
        item.dataset.command = target;
        item.addEventListener("pointerenter", () => closeSubmenusBeside(item));
        item.addEventListener("click", (event) => {
          event.stopPropagation();
          if (item.getAttribute("aria-disabled") === "true") return;
          closeMenus();
          post(EVENT.command, target);
        });
      }
      list.append(item);
    }
    return list;
  }

  function closeSubmenusBeside(item) {
    for (const open of item.parentElement.querySelectorAll(":scope > li.open")) {
      if (open !== item) open.classList.remove("open");
    }
  }

  // Opens to the right; where that would leave the viewport, to the left, and where that would
  // too (a phone), below its item.
  function openSubmenu(item) {
    closeSubmenusBeside(item);
    item.classList.add("open");
    const popup = item.querySelector(".popup");
    const width = document.documentElement.clientWidth;
    for (const place of ["rightward", "leftward", "below"]) {
      popup.classList.remove("leftward", "below");
      if (place !== "rightward") popup.classList.add(place);
      const box = popup.getBoundingClientRect();
      if (box.left >= 0 && box.right <= width) return;
    }
  }

  function openMenu(menu) {
    closeMenus();
    menu.classList.add("open");
    menu.querySelector(".menu-title").setAttribute("aria-expanded", "true");
  }

  function closeMenus() {
    for (const open of document.querySelectorAll("#menubar .open")) {
      open.classList.remove("open");
    }
    for (const title of document.querySelectorAll("#menubar .menu-title")) {
      title.setAttribute("aria-expanded", "false");
    }
  }

  function buildMenus() {
    const bar = $("menubar");
    for (const [title, entries] of MENUS) {
      const menu = document.createElement("div");
      menu.className = "menu";
      const button = document.createElement("button");
      button.type = "button";
      button.className = "menu-title";
      button.textContent = title;
      button.setAttribute("aria-haspopup", "menu");
      button.setAttribute("aria-expanded", "false");
      button.addEventListener("click", () => {
        if (menu.classList.contains("open")) closeMenus();
        else openMenu(menu);
      });
      // With one menu open, pointing at another title opens that one.
      button.addEventListener("pointerenter", () => {
        if (bar.querySelector(".menu.open") && !menu.classList.contains("open")) openMenu(menu);
      });
      menu.append(button, buildPopup(entries));
      bar.append(menu);
    }
    document.addEventListener("pointerdown", (event) => {
      if (!event.target.closest("#menubar")) closeMenus();
    });
  }

  const menuItem = (command) => document.querySelector(`#menubar li[data-command="${command}"]`);

  // ---- Keys
  function onKey(event) {
    if (event.key === "Escape") closeMenus();
    if (dialogIsUp() || event.ctrlKey || event.altKey || event.metaKey) return;
    const command = KEYS[event.code];
    if (command === undefined) return;
    event.preventDefault();
    post(EVENT.command, command);
  }

  // ---- Toolbar
  // The pictures of the core's toolbar tags (toolbar.h, in order): the system's standard images
  // drawn here, or images of the program's strip; null for the separator.
  const STOCK = {
    newGame: '<path d="M3 1h7l4 4v10H3z" fill="#fff" stroke="#000"/><path d="M10 1v4h4" fill="none" stroke="#000"/>',
    save: '<path d="M1.5 1.5h13v13h-13z" fill="#2a52be" stroke="#000"/><path d="M4 2h8v5H4z" fill="#fff"/><path d="M5 10h6v4H5z" fill="#c0c0c0"/>',
    open: '<path d="M1 4h5l1 1h6v9H1z" fill="#e8c35a" stroke="#000"/><path d="M3 8h12l-2 6H1z" fill="#f6dc8a" stroke="#000"/>',
    undo: '<path d="M6 3 2 7l4 4V8.5h4a3 3 0 0 1 0 6H7v-2h3a1 1 0 0 0 0-2H6z" fill="#1f6fd0" stroke="#000" stroke-width=".6"/>',
    redo: '<path d="M10 3l4 4-4 4V8.5H6a3 3 0 0 0 0 6h3v-2H6a1 1 0 0 1 0-2h4z" fill="#1f6fd0" stroke="#000" stroke-width=".6"/>',
  };
  const TOOLBAR_PICTURES = [
    { stock: STOCK.newGame }, { stock: STOCK.save }, { stock: STOCK.open }, { stock: STOCK.undo },
    { stock: STOCK.redo }, { strip: 2 }, { strip: 3 }, { strip: 4 }, { strip: 6 }, { strip: 1 },
    null,
  ];
  const stripImages = [];
  let stripSize = 16;

  function stockImage(shapes) {
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">${shapes}</svg>`;
    return "data:image/svg+xml," + encodeURIComponent(svg);
  }

  function loadStrip() {
    const strip = new Image();
    strip.src = "images/toolbar.bmp";
    return strip.decode().then(() => {
      const canvas = document.createElement("canvas");
      canvas.width = strip.width;
      canvas.height = strip.height;
      const context = canvas.getContext("2d", { willReadFrequently: true });
      context.drawImage(strip, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
      const d = pixels.data;
      for (let i = 0; i < d.length; i += 4) {
        if (d[i] === STRIP_BACKDROP[0] && d[i + 1] === STRIP_BACKDROP[1] &&
            d[i + 2] === STRIP_BACKDROP[2]) d[i + 3] = 0;
      }
      context.putImageData(pixels, 0, 0);
      stripSize = canvas.height;
      const one = document.createElement("canvas");
      one.width = one.height = stripSize;
      for (let x = 0; x + stripSize <= canvas.width; x += stripSize) {
        one.getContext("2d").clearRect(0, 0, stripSize, stripSize);
        one.getContext("2d").drawImage(canvas, x, 0, stripSize, stripSize, 0, 0, stripSize, stripSize);
        stripImages.push(one.toDataURL());
      }
      for (const image of document.querySelectorAll("#toolbar img[data-tag]")) {
        showPicture(image, Number(image.dataset.tag));
      }
    }).catch(() => {});
  }

  function showPicture(image, tag) {
    const picture = TOOLBAR_PICTURES[tag];
    image.dataset.tag = tag;
    image.src = picture.stock ? stockImage(picture.stock) : stripImages[picture.strip] || "";
  }

  function addToolbarButton(tag, command, tooltip) {
    const bar = $("toolbar");
    if (!TOOLBAR_PICTURES[tag]) {
      const gap = document.createElement("span");
      gap.className = "separator";
      bar.append(gap);
      return;
    }
    const button = document.createElement("button");
    button.type = "button";
    button.title = tooltip;
    button.setAttribute("aria-label", tooltip);
    button.dataset.command = command;
    const image = document.createElement("img");
    image.alt = "";
    showPicture(image, tag);
    button.append(image);
    button.addEventListener("click", () => post(EVENT.command, command));
    bar.append(button);
  }

  function setToolbarImage(command, tag) {
    const image = document.querySelector(`#toolbar button[data-command="${command}"] img`);
    if (image) showPicture(image, tag);
  }

  // ---- Board
  // The program gives the geometry at start (board_image_geometry.h).
  const geometry = { background: 0, stone: 0, foot: 0 };
  const images = { background: null, yellow: null, red: null };
  let stoneImages = {};
  let cells = new Array(42).fill(0);
  let boardWidth = 0;
  let firstBoardAt = null;

  // The stone with the mask as its opacity: black on the stone, white around it.
  function sprite(stone, mask) {
    const size = geometry.stone;
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = size;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(mask, 0, 0, size, size, 0, 0, size, size);
    const cover = context.getImageData(0, 0, size, size).data;
    context.drawImage(stone, 0, 0, size, size, 0, 0, size, size);
    const colours = context.getImageData(0, 0, size, size);
    for (let i = 0; i < cover.length; i += 4) {
      const grey = (cover[i] * 11 + cover[i + 1] * 16 + cover[i + 2] * 5) >> 5;
      colours.data[i + 3] = 255 - grey;
    }
    context.putImageData(colours, 0, 0);
    return canvas;
  }

  function loadBoardImages() {
    const load = (name) => {
      const image = new Image();
      image.src = `bmp/${name}.bmp`;
      return image.decode().then(() => image, () => null);
    };
    return Promise.all(["background", "yellowstone", "redstone", "stonemask"].map(load))
      .then(([background, yellow, red, mask]) => {
        images.background = background;
        stoneImages = { yellow, red, mask };
        makeSprites();
      });
  }

  // Once both the stone images and their geometry are there.
  function makeSprites() {
    const { yellow, red, mask } = stoneImages;
    if (mask && geometry.stone) {
      images.yellow = yellow && sprite(yellow, mask);
      images.red = red && sprite(red, mask);
    }
    redraw();
  }

  // The largest 7 : 6 board, with the background's foot below it, in the board area.
  function boardSize() {
    const area = $("board-area");
    const height = Math.max(0, area.clientHeight - geometry.foot);
    let width = Math.floor(height * 7 / 6);
    if (width > area.clientWidth) width = area.clientWidth;
    return { width, height: Math.floor(width * 6 / 7) };
  }

  function redraw() {
    const canvas = $("board");
    const { width, height } = boardSize();
    const scale = window.devicePixelRatio || 1;
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height + geometry.foot}px`;
    canvas.width = Math.round(width * scale);
    canvas.height = Math.round((height + geometry.foot) * scale);
    boardWidth = width;
    $("strip").firstElementChild?.style.setProperty("width", `${width}px`);
    const context = canvas.getContext("2d");
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.imageSmoothingQuality = "high";
    context.fillStyle = DARK_GREY;
    context.fillRect(0, 0, width, height + geometry.foot);
    if (images.background) {
      context.drawImage(images.background, 0, 0, geometry.background, geometry.background,
                        0, 0, width, height + geometry.foot);
    }
    for (const { x, y, size, colour } of placeStones(width, height + geometry.foot)) {
      const stone = colour === 1 ? images.yellow : images.red;
      if (stone) context.drawImage(stone, x, y, size, size);
    }
    if (images.background && geometry.background && running && firstBoardAt === null) {
      firstBoardAt = performance.now();
    }
  }

  // The core's stone layout (stone_layout.h) for the cells in a board area of this size.
  let layoutMemory = null;
  function placeStones(width, height) {
    if (!running || !cells.some((v) => v !== 0)) return [];
    if (!layoutMemory) layoutMemory = { cells: Module._malloc(42 * 4), out: Module._malloc(42 * 16) };
    Module.HEAP32.set(cells, layoutMemory.cells >> 2);
    const count = Module._web_place_stones(layoutMemory.cells, width, height, geometry.foot,
                                           layoutMemory.out);
    const placed = [];
    for (let i = 0; i < count; ++i) {
      const [x, y, size, colour] = Module.HEAP32.subarray((layoutMemory.out >> 2) + 4 * i,
                                                          (layoutMemory.out >> 2) + 4 * i + 4);
      placed.push({ x, y, size, colour });
    }
    return placed;
  }

  function drawBoard(newCells) {
    cells = Array.from(newCells);
    redraw();
  }

  function onBoardPress(event) {
    if (event.button !== 0) return;
    const rect = $("board").getBoundingClientRect();
    post(EVENT.click, Math.floor(event.clientX - rect.left), boardWidth);
  }

  // ---- Dialogs
  // Shows the dialog; when it closes, reply(answer(returnValue)) tells the window thread.
  function showDialog(dialog, answer, escapeCloses) {
    dialog.returnValue = "";
    dialog.oncancel = (event) => { if (!escapeCloses) event.preventDefault(); };
    dialog.onclose = () => {
      dialog.onclose = null;
      answer(dialog.returnValue);
    };
    closeMenus();
    dialog.showModal();
  }

  function showMessage(text, title) {
    const box = $("message-box");
    box.querySelector(".caption").textContent = title;
    box.querySelector(".text").textContent = text;
    showDialog(box, () => reply(1), true);
  }

  function showAbout() {
    showDialog($("about-box"), () => reply(1), false);
  }

  // ---- Game files
  let saveHandle = null;

  // A file the page was given, in the program's current folder (FILES), which holds nothing else:
  // the program names it as the person does.
  function placeFile(file) {
    return file.arrayBuffer().then((data) => {
      for (const old of Module.FS.readdir(FILES)) {
        if (old !== "." && old !== "..") Module.FS.unlink(`${FILES}/${old}`);
      }
      const name = file.name.replace(/[/\\]/g, "_") || "game.vx";
      Module.FS.writeFile(`${FILES}/${name}`, new Uint8Array(data));
      return name;
    });
  }

  function pickFileToOpen() {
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

  function askSaveName() {
    saveHandle = null;
    if (window.showSaveFilePicker) {
      window.showSaveFilePicker({
        suggestedName: "game.vx",
        types: [{ description: "Brantic games", accept: { "application/octet-stream": [".vx"] } }],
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
      const saveName = input.value.replace(/[/\\]/g, "_");
      if (value === "save" && saveName) reply(1, saveName);
      else reply(0);
    }, true);
    input.select();
  }

  function finishSave(name) {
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
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function onDrop(event) {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (!file || !running) return;
    placeFile(file).then((name) => post(EVENT.drop, 0, 0, name), () => {});
  }

  function onDragOver(event) {
    if (!event.dataTransfer.types.includes("Files")) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  }

  // ---- Help pages
  function openDocument(target) {
    fetch(target, { method: "HEAD" })
      .then((response) => {
        if (!response.ok) return DOCUMENT.notFound;
        return window.open(target, "_blank") ? DOCUMENT.opened : DOCUMENT.noViewer;
      }, () => DOCUMENT.notFound)
      .then((code) => reply(code));
  }

  // ---- Storage: /data lives in IndexedDB; without it the game runs on, keeping nothing.
  let storage = false;
  let syncing = false;
  let syncAgain = false;

  function mountStorage() {
    for (const folder of ["/data", FILES]) Module.FS.mkdir(folder);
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

  // The opening book, fetched into the program's files before it starts. Without it (not on
  // the server, or no answer in time) the program solves every position itself.
  function loadBook() {
    Module.FS.mkdir(BOOK_FOLDER);
    let waiting = true;
    const done = () => {
      if (!waiting) return;
      waiting = false;
      Module.removeRunDependency("book");
    };
    Module.addRunDependency("book");
    setTimeout(done, STORAGE_WAIT_MS);
    fetch("book/brantic.book")
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((bytes) => {
        if (bytes && waiting) Module.FS.writeFile(`${BOOK_FOLDER}/brantic.book`, new Uint8Array(bytes));
      })
      .catch(() => {})
      .finally(done);
  }

  function persistData() {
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

  function showEnded() {
    running = false;
    persistData();
    $("window").hidden = true;
    $("ended").hidden = false;
  }

  // ---- Start
  function start() {
    buildMenus();
    loadStrip();
    loadBoardImages();
    document.addEventListener("keydown", onKey);
    document.addEventListener("dragover", onDragOver);
    document.addEventListener("drop", onDrop);
    $("board").addEventListener("pointerdown", onBoardPress);
    $("start-again").addEventListener("click", () => location.reload());
    new ResizeObserver(redraw).observe($("board-area"));
    window.addEventListener("pagehide", persistData);
  }

  start();
  return {
    setBoardGeometry(background, stone, foot) {
      Object.assign(geometry, { background, stone, foot });
      makeSprites();
    },
    addToolbarButton,
    setToolbarImage,
    checkMenuItem(command, checked) {
      menuItem(command)?.setAttribute("aria-checked", checked ? "true" : "false");
    },
    enableMenuItem(command, enabled) {
      menuItem(command)?.setAttribute("aria-disabled", enabled ? "false" : "true");
    },
    drawBoard,
    redraw,
    setStatus(text) { $("status").textContent = text; },
    showStrip(shown) {
      $("strip").hidden = !shown;
      redraw();
    },
    // kinds: the Mark of each column; hint: the hinted column or -1; distances: the moves to
    // the end of each win and loss, 0 for the rest.
    showMarks(kinds, hint, distances) {
      const strip = $("strip");
      const columns = document.createElement("div");
      columns.className = "columns";
      columns.style.width = `${boardWidth}px`;
      kinds.forEach((kind, column) => {
        const box = document.createElement("div");
        box.className = "mark";
        const mark = MARKS[kind];
        if (mark) {
          const [name, shape, word] = mark;
          box.classList.add(name);
          if (column === hint) box.classList.add("hint");
          const glyph = document.createElement("span");
          glyph.className = "shape";
          glyph.textContent = shape;
          box.append(glyph, word);
        }
        columns.append(box);
      });
      strip.replaceChildren(columns);
    },
    showMessage,
    showAbout,
    pickFileToOpen,
    askSaveName,
    finishSave,
    openDocument,
    persistData,
    showEnded,
    mountStorage,
    loadBook,
    started() { running = true; },
    get firstBoardAt() { return firstBoardAt; },
  };
})();

var Module = {
  preRun: [BranticPage.mountStorage, BranticPage.loadBook],
  onRuntimeInitialized: BranticPage.started,
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
};
