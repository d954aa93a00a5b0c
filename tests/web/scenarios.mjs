// The browser program's scenarios. Each gets a fresh browser profile (run_all.mjs) and the
// test's surroundings: the site's address, a scratch folder and the native brantic-cli.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import {
  EMPTY_BOARD, ENGINE_TIMEOUT, Game, ROOT, TestFailure, TestSkipped, gameFileText, sleep, stones,
  waitFor,
} from "./harness.mjs";
import { readPng } from "./png.mjs";

const boardWith = (byColumn) =>
  Array.from({ length: 7 }, (_, c) => (byColumn[c] || "").padEnd(6, "."));

// Yellow and red three high in columns 1 and 7; yellow to move wins in column 1.
const WIN_AT_ONCE = [0, 6, 0, 6, 0, 6];
const WIN_POSITION = boardWith({ 0: "YYY", 6: "RRR" });
// Column 4 full but for one stone, then column 3: every move loses, column 4 is full.
const ALL_LOST = [3, 3, 3, 3, 3, 3, 2];
const ALL_LOST_POSITION = boardWith({ 3: "YRYRYR", 2: "Y" });

function expect(condition, message) {
  if (!condition) throw new TestFailure(message);
}

function writeGame(env, name, moves) {
  const file = path.join(env.tmp, name);
  writeFileSync(file, gameFileText(moves));
  return file;
}

async function playAgainstEngineToTheEnd(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Beginner");
  for (let move = 0; move < 21; ++move) {
    const board = await game.board();
    const column = board.findIndex((c) => c.endsWith("."));
    await game.clickColumn(column);
    const before = stones(board);
    await waitFor("the engine's answer or the end", ENGINE_TIMEOUT, async () =>
      (await game.dialog()) || stones(await game.board()) === before + 2);
    const box = await game.dialog();
    if (!box) continue;
    expect(box.caption === "game over" && ["I win", "I lose", "draw"].includes(box.text),
           `the end-of-game box reads ${JSON.stringify(box)}`);
    // The box hides the board's middle; the stones around it stay until OK.
    expect(stones(await game.board()) >= before - 2, "the board was emptied under the box");
    await game.pressButton("OK");
    await game.waitForBoard("the empty board after the game", EMPTY_BOARD);
    return;
  }
  throw new TestFailure("the game did not end");
}

async function backForwardNewGame(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Beginner");
  await game.clickColumn(3);
  const both = await game.waitForBoard("the engine's answer", (b) => stones(b) === 2);
  const humanOnly = boardWith({ 3: "Y" });
  const steps = [["ArrowLeft", humanOnly], ["ArrowLeft", EMPTY_BOARD],
    ["ArrowLeft", EMPTY_BOARD], ["ArrowRight", humanOnly], ["ArrowRight", both],
    ["ArrowRight", both], ["n", EMPTY_BOARD]];
  for (const [key, expected] of steps) {
    await game.key(key);
    await game.waitForBoard(`the board after ${key}`, expected);
  }
  // The toolbar's Take Back and Forward do what the keys do.
  await game.clickColumn(0);
  const again = await game.waitForBoard("an answer", (b) => b[0][0] === "Y" && stones(b) === 2);
  await game.page.getByRole("button", { name: "Take Back" }).click();
  await game.waitForBoard("Take Back", (b) => stones(b) === 1);
  await game.page.getByRole("button", { name: "Forward" }).click();
  await game.waitForBoard("Forward", again);
}

async function twoPlayers(env, browser) {
  const game = await Game.open(browser.context, env.url);
  const button = game.page.getByRole("button", { name: "Toggle single/two player mode" });
  const oneImage = await button.locator("img").getAttribute("src");
  await button.click();
  await waitFor("the two-player image", 5000, async () =>
    (await button.locator("img").getAttribute("src")) !== oneImage);
  await waitFor("the menu's check mark", 5000, () => game.checked("2 Players"));
  await game.clickColumn(2);
  await game.clickColumn(2);
  await game.clickColumn(5);
  await game.waitForBoard("both colours, no engine", boardWith({ 2: "YR", 5: "Y" }));
  await sleep(1500);
  expect(stones(await game.board()) === 3, "the engine moved in two-player mode");
}

async function saveLoadDrop(env, browser) {
  await browser.context.addInitScript(() => { delete window.showSaveFilePicker; });
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  for (const column of WIN_AT_ONCE.slice(0, 4)) await game.clickColumn(column);
  const position = boardWith({ 0: "YY", 6: "RR" });
  await game.waitForBoard("four stones", position);
  const saved = await game.saveGame("four.vx");
  expect(saved.name === "four.vx", `the download is named ${saved.name}`);
  const text = readFileSync(saved.file, "utf8");
  expect(text === gameFileText(WIN_AT_ONCE.slice(0, 4)), `the saved game reads ${text}`);
  await waitFor("Game saved!", 5000, async () => (await game.status()) === "Game saved!");

  await game.key("n");
  await game.waitForBoard("the empty board", EMPTY_BOARD);
  await game.replay(saved.file, WIN_AT_ONCE.slice(0, 4), position);

  await game.key("n");
  await game.waitForBoard("the empty board", EMPTY_BOARD);
  await game.drop("dropped.vx", gameFileText(WIN_AT_ONCE));
  await sleep(500);
  await game.key(...Array(6).fill("ArrowRight"));
  await game.waitForBoard("the dropped game", WIN_POSITION);
}

// Where the browser lets the page write files, Save asks for the file with the system's picker
// and writes the game into it; the picker is stood in for here, as headless shows none.
async function saveThroughFilePicker(env, browser) {
  await browser.context.addInitScript(() => {
    window.pickedFile = { name: "picked.vx", written: null, options: null };
    window.showSaveFilePicker = async (options) => {
      window.pickedFile.options = options;
      return {
        name: window.pickedFile.name,
        createWritable: async () => ({
          write: async (data) => { window.pickedFile.written = new TextDecoder().decode(data); },
          close: async () => {},
        }),
      };
    };
  });
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  await game.clickColumn(6);
  await game.waitForBoard("a stone", boardWith({ 6: "Y" }));
  await game.menu("File", "Save Game");
  const picked = await waitFor("the written file", 5000, () =>
    game.page.evaluate(() => window.pickedFile.written !== null && window.pickedFile));
  expect(picked.written === gameFileText([6]), `the picked file holds ${picked.written}`);
  expect(picked.options.types[0].accept["application/octet-stream"][0] === ".vx",
         "the picker is not filtered to .vx");
  await waitFor("Game saved!", 5000, async () => (await game.status()) === "Game saved!");
}

const VALUE_OF_CELL = { loss: "loss", win: "win", "-": "full", "=": "draw", "?": "?" };

async function gameTheoreticValues(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Game Theoretic Values");
  await game.replay(writeGame(env, "lost.vx", ALL_LOST), ALL_LOST, ALL_LOST_POSITION);
  await game.key("p");
  const line = await waitFor("the finished analysis", ENGINE_TIMEOUT, async () => {
    const status = await game.status();
    return status.startsWith("done:") && status;
  });
  const shown = line.slice("done:".length).trim().split(/\s+/).map((c) => VALUE_OF_CELL[c]);
  const moves = ALL_LOST.map((c) => c + 1).join("");
  // The CLI writes its search log and learn file where it runs: the scratch folder.
  const cli = execFileSync(env.cli, ["--mode", "values", moves], {
    encoding: "utf8", stdio: ["ignore", "pipe", "ignore"], cwd: env.tmp });
  const expected = cli.trim().split("\n").pop().split(" ").slice(1);
  expect(shown.join() === expected.join(),
         `the page shows ${shown}, brantic-cli gives ${expected}`);
  expect((await game.board()).join() === ALL_LOST_POSITION.join(), "the analysis dropped a stone");
}

async function playAbortsLongSearch(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Infinite");
  await game.clickColumn(3);
  await waitFor("the search", ENGINE_TIMEOUT, async () => (await game.status()).startsWith("depth"));
  // Menus open while the engine thinks, with New Game greyed; a click on it does nothing.
  await game.menu("Command", "New Game");
  expect(await game.greyed("New Game"), "New Game is not greyed while the engine thinks");
  await game.key("Escape");
  expect(stones(await game.board()) === 1, "the engine moved without a time limit");
  await game.key("p");
  await game.waitForBoard("the engine's move after Play", (b) => stones(b) === 2, 5000);
  expect(!(await game.greyed("New Game")), "New Game stays greyed after the move");
}

// The cells brantic-cli --mode solve gives: each column's kind and distance (0 but for a win or a
// loss).
function solvedCells(env, moves) {
  const line = execFileSync(env.cli, ["--mode", "solve", "--quiet", moves], {
    cwd: env.tmp, encoding: "utf8" }).trim();
  // The empty board's line has no moves before the columns.
  const fields = line.split(/\s+/);
  if (moves !== "") expect(fields.shift() === moves, `brantic-cli answered ${line}`);
  const cells = [];
  while (fields.length) {
    const kind = fields.shift();
    const distance = kind === "win" || kind === "loss" ? Number(fields.shift()) : 0;
    cells.push([kind, distance]);
  }
  expect(cells.length === 7, `brantic-cli answered ${line}`);
  return cells;
}

// The exact values brantic-cli --mode solve gives: each column's mark ("none" when full) and the
// hint, the quickest win, else a draw, else the loss that lasts longest, nearest the centre.
function solvedMarks(env, moves) {
  const cells = solvedCells(env, moves);
  const merit = ([kind, distance]) =>
    kind === "win" ? 2000 - distance : kind === "draw" ? 1000 : distance;
  let hint = -1;
  for (const c of [3, 2, 4, 1, 5, 0, 6]) {
    if (cells[c][0] === "full") continue;
    if (hint < 0 || merit(cells[c]) > merit(cells[hint])) hint = c;
  }
  return { kinds: cells.map(([kind]) => (kind === "full" ? "none" : kind)), hint };
}

// With Show Analysis on, the empty board's seven marks are decided, from the opening book,
// within a second of the page's first board, and are brantic-cli's values.
async function emptyBoardDecidedAtOnce(env, browser) {
  // Without the book the empty board takes the solver hours.
  if (!existsSync(path.join(ROOT, "resources/book/brantic.book"))) {
    throw new TestSkipped("no opening book in resources/book");
  }
  const expected = solvedMarks(env, "");
  const game = await Game.open(browser.context, env.url);
  await game.key("v");
  await waitFor("the strip", 5000, async () => (await game.marks()).kinds.length === 7);
  // The option reaches the browser's storage in the background.
  await sleep(1500);
  await game.page.reload();
  await game.waitForStart();
  const shownAt = Date.now();
  let shown;
  await waitFor("the empty board's marks", 30000, async () => {
    shown = await game.marks();
    return JSON.stringify(shown) === JSON.stringify(expected);
  }).catch(() => {
    throw new TestFailure(`the strip shows ${JSON.stringify(shown)}, brantic-cli gives ` +
                          JSON.stringify(expected));
  });
  const took = Date.now() - shownAt;
  expect(took <= 1000, `the empty board's marks took ${took} ms to be decided`);
}

// Ten stones, past the book: the outcomes come about half a second before the distances.
const PAST_THE_BOOK = "1247543422";

// Past the book the strip shows every column's outcome first, with the distances still to come,
// then the distances; every mark shown is brantic-cli's.
async function outcomesBeforeDistances(env, browser) {
  const MARK = { win: 1, draw: 2, loss: 3, full: 5 };
  const cells = solvedCells(env, PAST_THE_BOOK);
  const kinds = cells.map(([kind]) => MARK[kind]);
  const distances = cells.map(([, distance]) => distance);
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  await game.key("v");
  await waitFor("2 Players and Show Analysis", 5000, async () =>
    (await game.checked("2 Players")) && (await game.checked("Show Analysis")));
  await game.page.evaluate(() => {
    window.seenMarks = [];
    const show = BranticPage.showMarks;
    BranticPage.showMarks = (shownKinds, hint, shownDistances) => {
      show(shownKinds, hint, shownDistances);
      window.seenMarks.push({ kinds: Array.from(shownKinds), distances: Array.from(shownDistances) });
    };
  });
  await game.page.evaluate((hash) => { location.hash = hash; }, `#moves=${PAST_THE_BOOK}`);
  const decided = (marks) => marks.kinds.length === 7 && !marks.kinds.some((k) => k === 0 || k === 4);
  const complete = (marks) => decided(marks) && marks.distances.join() === distances.join();
  const seen = await waitFor("every distance", 60000, async () => {
    const all = await game.page.evaluate(() => window.seenMarks);
    return all.some(complete) && all;
  });
  const first = seen.find(decided);
  expect(first.kinds.join() === kinds.join(),
         `the first outcomes shown are ${first.kinds}, brantic-cli gives ${kinds}`);
  expect(!complete(first), `the outcomes came with every distance: ${JSON.stringify(first)}`);
  for (const marks of seen) {
    marks.kinds.forEach((kind, c) => {
      if (kind === 0 || kind === 4) return;
      expect(kind === kinds[c], `column ${c + 1} showed ${kind}, brantic-cli gives ${kinds[c]}`);
      expect(marks.distances[c] === 0 || marks.distances[c] === distances[c],
             `column ${c + 1} showed distance ${marks.distances[c]}, brantic-cli gives ` +
             `${distances[c]}`);
    });
  }
}

// Column 1 full with yellow to move: from the book a win, draws and losses with their
// distances, and a stone in the top row that a strip over the board would hide.
const FULL_FIRST_COLUMN = "111111";
const FULL_FIRST_COLUMN_BOARD = boardWith({ 0: "YRYRYR" });
// The strip's height over narrow columns (strip_layout.h).
const NARROW_STRIP_HEIGHT = 48;

// The strip's shape and text colours per mark (strip_layout.cpp): a win's white text on blue,
// a draw's and a loss's black on grey and orange.
const MARK_COLOURS = {
  win: { shape: ([r, g, b]) => r < 40 && Math.abs(g - 114) < 30 && Math.abs(b - 178) < 30,
         text: ([r, g, b]) => r > 200 && g > 200 && b > 200 },
  draw: { shape: ([r, g, b]) => r > 200 && g > 200 && b > 200,
          text: ([r, g, b]) => r < 50 && g < 50 && b < 50 },
  loss: { shape: ([r, g, b]) => r > 200 && Math.abs(g - 159) < 30 && b < 40,
          text: ([r, g, b]) => r < 50 && g < 50 && b < 50 },
};

// The strip and the board at this viewport once laid out: the strip's height and the board's
// column width in CSS pixels, how far above the board's top the strip's foot lies, whether the
// board lies whole in the page, and, read from a screenshot of the strip, the height of each
// marked column's shape and of its text.
async function stripAt(game, viewport, shot) {
  await game.page.setViewportSize(viewport);
  const layout = () => game.page.evaluate(() => {
    const strip = document.getElementById("strip-canvas").getBoundingClientRect();
    const area = document.getElementById("board-area").getBoundingClientRect();
    const board = BranticPage.boardRect;
    const root = document.documentElement;
    return {
      stripHeight: strip.height, board,
      whole: board.x >= 0 && board.y >= 0 && board.x + board.width <= area.width &&
        board.y + board.height <= area.height && area.bottom <= root.clientHeight &&
        root.scrollWidth <= root.clientWidth && root.scrollHeight <= root.clientHeight,
    };
  });
  // Laid out once two looks a moment apart agree.
  let last = null;
  const seen = await waitFor(`the layout at ${viewport.width}x${viewport.height}`, 5000,
                             async () => {
    await sleep(200);
    const now = await layout();
    const same = last && JSON.stringify(now) === JSON.stringify(last);
    last = now;
    return same && now;
  });
  await game.page.screenshot({ path: shot });
  const canvas = game.page.locator("#strip-canvas");
  const box = await canvas.boundingBox();
  const picture = readPng(await canvas.screenshot());
  const scale = picture.width / box.width;
  const columnWidth = Math.floor(seen.board.width / 7);
  const { kinds } = await game.marks();
  const heights = kinds.map((kind, column) => {
    const colours = MARK_COLOURS[kind];
    if (!colours) return null;
    const rows = { shape: [], text: [] };
    const left = Math.floor((seen.board.x + column * columnWidth) * scale);
    for (let y = 0; y < picture.height; ++y) {
      for (let x = left; x < left + Math.floor(columnWidth * scale); ++x) {
        const pixel = picture.pixel(x, y);
        for (const part of ["shape", "text"]) {
          if (colours[part](pixel) && rows[part].at(-1) !== y) rows[part].push(y);
        }
      }
    }
    const span = (list) => (list.length ? (list.at(-1) - list[0] + 1) / scale : 0);
    return { shape: span(rows.shape), text: span(rows.text) };
  });
  return { ...seen, columnWidth, gap: await game.stripGap(), heights,
           board: await game.board() };
}

// The strip grows with the board: over columns wider than narrow ones it is taller than its
// narrow height, and so are its marks and their text, with the board whole under it; at a
// narrow window and on a phone it is back to its narrow height.
async function stripGrowsWithBoard(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=${FULL_FIRST_COLUMN}`);
  await game.waitForBoard("column 1 full", FULL_FIRST_COLUMN_BOARD);
  if (!(await game.checked("Show Analysis"))) await game.key("v");
  await waitFor("every mark with its distance", ENGINE_TIMEOUT, async () => {
    const labels = await game.page.locator("#strip-labels li").allTextContents();
    return labels.length === 6 && labels.every((label) => /: (draw|(win|loss) in \d+)/.test(label));
  });
  const seen = {};
  for (const [name, viewport] of [["wide", { width: 1600, height: 1200 }],
    ["narrow", { width: 800, height: 600 }], ["phone", { width: 390, height: 844 }]]) {
    const shot = path.join(env.tmp, `strip-${viewport.width}x${viewport.height}.png`);
    const at = await stripAt(game, viewport, shot);
    const where = `at ${viewport.width}x${viewport.height} (${shot})`;
    expect(at.board.join() === FULL_FIRST_COLUMN_BOARD.join(),
           `${where} the board reads ${JSON.stringify(at.board)}`);
    expect(at.whole, `${where} the board is not whole: ${JSON.stringify(at)}`);
    expect(Math.abs(at.gap) <= 2, `${where} the strip lies ${at.gap} px above the board`);
    at.heights.forEach((height, column) => {
      if (!height) return;
      expect(height.shape > 0 && height.shape <= at.stripHeight && height.text > 0 &&
             height.text < height.shape, `${where} column ${column + 1}'s mark: ` +
             `${JSON.stringify(height)} in a strip ${at.stripHeight} px high`);
    });
    seen[name] = at;
  }
  const { wide, narrow, phone } = seen;
  expect(wide.columnWidth > 82, `the wide window's columns are ${wide.columnWidth} px`);
  expect(wide.stripHeight > NARROW_STRIP_HEIGHT, `over ${wide.columnWidth} px columns the ` +
         `strip is ${wide.stripHeight} px high`);
  for (const small of [narrow, phone]) {
    expect(small.stripHeight === NARROW_STRIP_HEIGHT, `over ${small.columnWidth} px columns ` +
           `the strip is ${small.stripHeight} px high`);
  }
  wide.heights.forEach((height, column) => {
    if (!height) return;
    const before = narrow.heights[column];
    expect(height.shape > before.shape && height.text > before.text,
           `column ${column + 1}'s mark is ${JSON.stringify(height)} over wide columns, ` +
           `${JSON.stringify(before)} over narrow ones`);
  });

  // Turned off and on again over the wide board, the strip goes and comes at once and the board
  // is laid out again each time: nothing of the old strip stays on the board's top row.
  await game.page.setViewportSize({ width: 1600, height: 1200 });
  const boardTop = () => game.page.evaluate(() =>
    document.getElementById("board-area").getBoundingClientRect().top + BranticPage.boardRect.y);
  let top = null;
  await waitFor("the wide layout again", 5000, async () => {
    await sleep(200);
    const now = await boardTop();
    const same = now === top;
    top = now;
    return same && (await game.stripGap()) <= 2;
  });
  await game.key("v");
  await waitFor("the strip gone and the board laid out without it", 5000, async () =>
    (await game.page.evaluate(() => document.getElementById("strip").hidden)) &&
    (await boardTop()) < top);
  expect((await game.board()).join() === FULL_FIRST_COLUMN_BOARD.join(),
         "the board without the strip reads otherwise");
  await game.key("v");
  await waitFor("the strip back over the wide board", ENGINE_TIMEOUT, async () => {
    const labels = await game.page.locator("#strip-labels li").allTextContents();
    return (await boardTop()) === top && (await game.stripGap()) <= 2 &&
      labels.length === 6 && labels.every((label) => /: (draw|(win|loss) in \d+)/.test(label));
  });
}

async function reloadKeepsSettings(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Expert");
  await game.menu("Options", "Evaluation", "Dumb");
  await waitFor("the check marks", 5000, async () =>
    (await game.checked("Expert")) && (await game.checked("Dumb")));
  // The settings reach the browser's storage in the background.
  await sleep(1500);
  await game.page.reload();
  await game.waitForStart();
  await waitFor("the kept settings", 5000, async () =>
    (await game.checked("Expert")) && (await game.checked("Dumb")) &&
    !(await game.checked("Intermediate")) && !(await game.checked("Smart")));
}

async function withoutStorage(env, browser) {
  await browser.context.addInitScript(() => {
    Object.defineProperty(window, "indexedDB", { get() { throw new Error("no storage"); } });
  });
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Expert");
  await game.clickColumn(3);
  await game.waitForBoard("the engine's answer", (b) => stones(b) === 2, ENGINE_TIMEOUT);
}

// The engine's move that comes while a box is up is held, and applied once when it closes.
async function replyHeldUnderBox(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Expert");
  await game.clickColumn(3);
  // A box that comes before the engine's turn has started refuses the turn's Play.
  await waitFor("the search", ENGINE_TIMEOUT, async () => (await game.status()) !== "");
  await game.key("a");
  await game.waitForDialog("About Brantic");
  await game.page.evaluate(() => {
    window.drawsUnderBox = 0;
    const draw = BranticPage.drawBoard;
    BranticPage.drawBoard = (cells) => {
      if (document.querySelector("dialog[open]")) window.drawsUnderBox += 1;
      draw(cells);
    };
  });
  // Expert thinks for three seconds; its move comes while the box is up, after the last line.
  let last = { text: null, since: Date.now() };
  await waitFor("the search to end under the box", ENGINE_TIMEOUT, async () => {
    const text = await game.status();
    if (text !== last.text) last = { text, since: Date.now() };
    return Date.now() - last.since > 1500;
  });
  expect(await game.page.evaluate(() => window.drawsUnderBox) === 0,
         "the board changed under the box");
  await game.pressButton("OK");
  await game.waitForBoard("the held move", (b) => stones(b) === 2);
  await sleep(1000);
  expect(stones(await game.board()) === 2, "the held move was applied more than once");
}

// A file that is no game is refused in a box that names it, and the game stays as it was.
async function badDrop(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  await game.clickColumn(1);
  await game.waitForBoard("a stone", boardWith({ 1: "Y" }));
  await game.drop("picture.vx", "\\x89PNG not a game");
  const box = await game.waitForDialog("Error !");
  expect(box.text.startsWith("Brantic could not load the game from\npicture.vx\n"),
         `the refusal reads ${JSON.stringify(box.text)}`);
  await game.pressButton("OK");
  await game.clickColumn(4);
  await game.waitForBoard("the game going on", boardWith({ 1: "Y", 4: "R" }));
}

async function aboutAndHelp(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.key("a");
  const box = await game.waitForDialog("About Brantic");
  expect(box.text.startsWith("Brantic v4.0") && box.text.includes("...Thank you!"),
         `the About box reads ${box.text}`);
  await game.key("Escape");
  await sleep(300);
  expect(await game.dialog(), "Escape closed the About box");
  await game.pressButton("OK");
  // Each page opens in its tab, and no box follows.
  for (const [item, file] of [["Help", "help.htm"], ["Brantic Tutorial", "vxtutorial.htm"],
    ["Brantic Homepage", "brantic.htm"]]) {
    const popup = game.page.waitForEvent("popup");
    await game.menu("Help", item);
    const help = await popup;
    await help.waitForLoadState();
    expect(help.url().endsWith(`/help/${file}`), `${item} opened ${help.url()}`);
    expect((await help.locator("body").textContent()).length > 100, `${file} is empty`);
    await help.close();
    await sleep(1000);
    const box = await game.dialog();
    expect(!box, `${item} opened its page and then said ${JSON.stringify(box)}`);
  }
}

// A help page the site does not have is named in the box, as a file that is not there.
async function missingHelpPage(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.page.route("**/help/vxtutorial.htm", (route) => route.fulfill({ status: 404 }));
  let opened = false;
  game.page.on("popup", () => { opened = true; });
  await game.menu("Help", "Brantic Tutorial");
  const box = await game.waitForDialog("Error !");
  expect(box.text === "Brantic could not open\nthe file vxtutorial.htm\nError code 2: File not found",
         `the box reads ${JSON.stringify(box.text)}`);
  expect(!opened, "a tab opened for the missing page");
  await game.pressButton("OK");
}

// Quit ends the game in the tab; a reload starts it again with the settings kept.
async function quit(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "Levels", "Master");
  await sleep(1500);
  await game.key("q");
  await game.page.locator("#ended").waitFor({ state: "visible", timeout: 5000 });
  // Seen as a person sees it: the board gone, the button on screen where the pointer lands.
  const seen = await game.page.evaluate(() => {
    const board = document.getElementById("board").getBoundingClientRect();
    const button = document.getElementById("start-again").getBoundingClientRect();
    const x = button.left + button.width / 2;
    const y = button.top + button.height / 2;
    return {
      boardShown: board.width > 0 && board.height > 0,
      onScreen: y > 0 && y < innerHeight && x > 0 && x < innerWidth,
      hit: document.elementFromPoint(x, y)?.id, x, y, scrolled: scrollY,
    };
  });
  expect(!seen.boardShown, "the board stays on screen after Quit");
  expect(seen.onScreen && seen.hit === "start-again" && seen.scrolled === 0,
         `Start again is not where it is seen: ${JSON.stringify(seen)}`);
  await game.page.mouse.click(seen.x, seen.y);
  await game.waitForStart();
  await waitFor("the kept level", 5000, () => game.checked("Master"));
}

async function phone(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.clickColumn(3, { tap: true });
  await game.waitForBoard("the tapped stone and the answer", (b) => b[3][0] === "Y" &&
    stones(b) === 2, ENGINE_TIMEOUT);
  const overflow = await game.page.evaluate(() => {
    const root = document.documentElement;
    const board = document.getElementById("board").getBoundingClientRect();
    return root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight ||
      board.right > root.clientWidth;
  });
  expect(!overflow, "the page overflows the phone's viewport");
  await game.menu("Options", "Levels");
  const popup = await game.page.locator("#menubar li.open > .popup").boundingBox();
  expect(popup.x >= 0 && popup.x + popup.width <= 390, "the Levels menu leaves the viewport");
  // A loaded game says what a finger does to step through it, not which keys to press.
  await game.drop("three.vx", gameFileText([3, 3, 4]));
  await waitFor("the loaded game's status line", 5000, async () => (await game.status()) ===
    "Game loaded, tap the toolbar's arrows to move through it.");
}

export const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

export const SCENARIOS = [
  ["a game against the engine to its end", playAgainstEngineToTheEnd],
  ["back, forward and new game", backForwardNewGame],
  ["two players", twoPlayers],
  ["save, load and drop", saveLoadDrop],
  ["save through the file picker", saveThroughFilePicker],
  ["game theoretic values", gameTheoreticValues],
  ["play aborts a long search", playAbortsLongSearch],
  ["a reload keeps the settings", reloadKeepsSettings],
  ["the empty board's marks decided at once", emptyBoardDecidedAtOnce],
  ["outcomes before distances past the book", outcomesBeforeDistances],
  ["the strip grows with the board", stripGrowsWithBoard],
  ["the game runs without storage", withoutStorage],
  ["the engine's move waits for a box", replyHeldUnderBox],
  ["a bad file dropped", badDrop],
  ["the about box and the help pages", aboutAndHelp],
  ["a missing help page", missingHelpPage, { serviceWorkers: "block" }],
  ["quit", quit],
  ["a phone", phone, PHONE],
];
