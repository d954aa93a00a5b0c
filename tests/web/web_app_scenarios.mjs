// The browser program as a web app: offline after one visit, installable, a game kept across a
// reload, positions as links, the keyboard alone, screen readers, and a phone with touch.
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import {
  EMPTY_BOARD, ENGINE_TIMEOUT, Game, ROOT, TestFailure, sleep, stones, waitFor,
} from "./harness.mjs";

const require = createRequire(import.meta.url);
const AXE = require.resolve("axe-core/axe.min.js");

const boardWith = (byColumn) =>
  Array.from({ length: 7 }, (_, c) => (byColumn[c] || "").padEnd(6, "."));

function expect(condition, message) {
  if (!condition) throw new TestFailure(message);
}

const hash = (game) => game.page.evaluate(() => location.hash);

async function waitForServiceWorker(game) {
  await waitFor("the service worker", 30000, () => game.page.evaluate(() =>
    navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)));
}

async function offlineAfterOneVisit(env, browser) {
  let game = await Game.open(browser.context, env.url);
  await waitForServiceWorker(game);
  await browser.context.setOffline(true);
  await game.page.reload();
  await game.waitForStart();
  expect(await game.page.evaluate(() => crossOriginIsolated), "the offline page is not isolated");
  await game.menu("Options", "2 Players");
  await game.clickColumn(2);
  await game.waitForBoard("a stone, offline", boardWith({ 2: "Y" }));
  // The help pages came along.
  const popup = game.page.waitForEvent("popup");
  await game.menu("Help", "Help");
  const help = await popup;
  await help.waitForLoadState();
  expect((await help.locator("h1").textContent()) === "Brantic Help", "no help page offline");
  await help.close();
  await sleep(1000);
  expect(!(await game.dialog()), "opening help offline raised a box");
  game = null;
}

// Chromium's own reading of the manifest, as its install check does it.
async function installable(env, browser) {
  const game = await Game.open(browser.context, env.url);
  const session = await browser.context.newCDPSession(game.page);
  const manifest = await session.send("Page.getAppManifest");
  expect(manifest.errors.length === 0, `the manifest has errors: ${JSON.stringify(manifest.errors)}`);
  const parsed = JSON.parse(manifest.data);
  expect(parsed.display === "standalone" && parsed.name === "Brantic",
         `the manifest reads ${manifest.data}`);
  for (const size of [192, 512]) {
    const icon = parsed.icons.find((i) => i.sizes === `${size}x${size}`);
    expect(icon, `no ${size} px icon`);
    const answer = await game.page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return [image.naturalWidth, image.naturalHeight];
    }, new URL(icon.src, manifest.url).href);
    expect(answer[0] === size && answer[1] === size, `the ${size} px icon is ${answer}`);
  }
}

// The record, the position stepped to and the options come back after a reload.
async function reloadKeepsGame(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  await game.menu("Options", "Randomize");
  for (const column of [3, 3, 4, 2, 5]) await game.clickColumn(column);
  const five = boardWith({ 3: "YR", 4: "Y", 2: "R", 5: "Y" });
  await game.waitForBoard("five stones", five);
  await game.key("ArrowLeft");
  const four = boardWith({ 3: "YR", 4: "Y", 2: "R" });
  await game.waitForBoard("four stones", four);
  await sleep(500);
  await game.page.reload();
  await game.waitForStart();
  await game.waitForBoard("the kept position", four);
  expect(await game.checked("2 Players"), "2 Players was lost");
  expect(await game.checked("Randomize"), "Randomize was lost");
  await game.key("ArrowRight");
  await game.waitForBoard("the kept record", five);
  await game.clickColumn(0);
  await game.waitForBoard("red plays on", boardWith({ 3: "YR", 4: "Y", 2: "R", 5: "Y", 0: "R" }));
  // A kept game that no longer reads is dropped, and the board is empty.
  await game.page.evaluate(() => localStorage.setItem("brantic.game", "{not json"));
  await game.page.goto(env.url);
  await game.waitForStart();
  await sleep(1000);
  expect((await game.board()).join() === EMPTY_BOARD.join(), "a broken kept game left stones");
  expect(!(await game.dialog()), "a broken kept game raised a box");
}

async function positionLinks(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=4453`);
  const linked = boardWith({ 3: "YR", 4: "Y", 2: "R" });
  await game.waitForBoard("the linked position", linked);
  // Stepped to its end: Forward has nothing more, Back takes the last move.
  await game.key("ArrowRight");
  await sleep(300);
  expect((await game.board()).join() === linked.join(), "the record went on past the link");
  const before = await game.page.evaluate(() => history.length);
  await game.key("ArrowLeft");
  await game.waitForBoard("one step back", boardWith({ 3: "YR", 4: "Y" }));
  await waitFor("the address", 5000, async () => (await hash(game)) === "#moves=445");
  await game.key("ArrowRight");
  await waitFor("the address", 5000, async () => (await hash(game)) === "#moves=4453");
  expect(await game.page.evaluate(() => history.length) === before,
         "stepping filled the browser's history");
  // Copy Link gives the link of the position shown.
  await browser.context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await game.menu("File", "Copy Link");
  const copied = await waitFor("the copied link", 5000, () =>
    game.page.evaluate(() => navigator.clipboard.readText()));
  expect(copied.endsWith("/index.html#moves=4453"), `Copy Link gave ${copied}`);
  // Bad fragments are refused in the usual box, and with no game kept the board stays empty.
  for (const [fragment, reason] of [["44a9", "Columns are the digits 1 to 7."],
    ["4444444", "Move 7 goes into a full column."],
    ["12121212", "The game is over before move 8."]]) {
    await game.page.evaluate(() => localStorage.clear());
    await game.page.goto("about:blank");
    await game.page.goto(`${env.url}#moves=${fragment}`);
    await game.waitForStart();
    const box = await game.waitForDialog("Error !");
    expect(box.text === `Brantic could not load the game from\n#moves=${fragment}\n${reason}`,
           `#moves=${fragment} is refused with ${JSON.stringify(box.text)}`);
    await game.pressButton("OK");
    expect((await game.board()).join() === EMPTY_BOARD.join(), "a refused link left stones");
  }
}

// A link put into the address just as the game writes its own position there (after a move,
// or as a position opens) is followed all the same. The page's call that writes the address
// is made here between the link and its hashchange event, where the game's may fall.
async function linkWhileTheAddressUpdates(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=44`);
  await game.waitForBoard("the first link", boardWith({ 3: "YR" }));
  await game.page.evaluate(() => {
    location.hash = "#moves=4453";
    BranticPage.keepGame("44", 2, 0, 0);
  });
  await game.waitForBoard("the second link", boardWith({ 3: "YR", 4: "Y", 2: "R" }));
  await waitFor("the address", 5000, async () => (await hash(game)) === "#moves=4453");
}

// Many positions opened one after another with Show Analysis on, as someone following links
// does: each step into a position starts an analysis (here some 2,000 of them), and the page
// plays on to the last, with no error. The program's memory was once used up after about 100.
async function manyLinksWithAnalysis(env, browser) {
  const LINKS = 60;
  const long = readFileSync(path.join(ROOT, "tests/data/oracle/solved-positions.txt"), "utf8")
    .split("\n").map((line) => line.split(" ")[0]).filter((moves) => /^[1-7]{38}$/.test(moves))
    .slice(0, 2);
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  await game.key("v");
  for (let i = 0; i < LINKS; ++i) {
    const moves = long[i % 2].slice(0, 30 + (i % 9));
    await game.page.evaluate((link) => { location.hash = link; }, `#moves=${moves}`);
    await game.waitForBoard(`link ${i + 1}`, (board) => stones(board) === moves.length);
  }
  expect(game.errors.length === 0, `the page failed: ${game.errors.join("; ")}`);
  await game.key("ArrowLeft");
  await game.waitForBoard("a step back", (board) => stones(board) === long[(LINKS - 1) % 2]
    .slice(0, 30 + ((LINKS - 1) % 9)).length - 1);
}

// The menus and the game from the keyboard alone, on a layout where the letter A sits on Q.
async function keyboardAlone(env, browser) {
  const game = await Game.open(browser.context, env.url);
  const focused = () => game.page.evaluate(() => document.activeElement.textContent.trim());
  await game.key("F10");
  expect((await focused()) === "File", `F10 focused ${await focused()}`);
  await game.key("ArrowRight", "ArrowRight", "ArrowDown");
  expect((await focused()).startsWith("Levels"), `the Options menu starts at ${await focused()}`);
  // An open menu keeps the arrows from the game.
  await game.key("ArrowRight");
  expect((await focused()) === "Beginner", `the Levels menu starts at ${await focused()}`);
  await game.key("Enter");
  await waitFor("Beginner checked", 5000, () => game.checked("Beginner"));
  expect(await game.page.evaluate(() => document.querySelector("#menubar .open") === null),
         "a menu stayed open");
  // Alt alone, then the letter of a menu title and an item's underlined letter.
  await game.key("Alt");
  expect((await focused()) === "File", `Alt focused ${await focused()}`);
  await game.key("Escape");
  await game.key("Alt+c");
  expect((await focused()).startsWith("New Game"), `Alt+C focused ${await focused()}`);
  await game.key("Escape", "Escape");
  // The game itself: a stone in column 4, the engine's answer, a step back.
  await game.key("4");
  await game.waitForBoard("the engine's answer", (b) => b[3][0] === "Y" && stones(b) === 2,
                          ENGINE_TIMEOUT);
  await game.key("ArrowLeft");
  await game.waitForBoard("a step back", (b) => stones(b) === 1);
  await game.key("F10", "ArrowDown", "ArrowLeft", "ArrowLeft");
  await sleep(300);
  expect(stones(await game.board()) === 1, "the arrows in a menu moved the game");
  await game.key("Escape", "Escape");
  // On a keyboard whose key A sits where Q is elsewhere, the letter counts: About, not Quit.
  await game.page.evaluate(() => document.body.dispatchEvent(new KeyboardEvent("keydown", {
    key: "a", code: "KeyQ", bubbles: true })));
  await game.waitForDialog("About Brantic");
  await game.key("Enter");
  await waitFor("the box to close", 5000, async () => !(await game.dialog()));
  expect(await game.page.locator("#ended").isHidden(), "the letter A quit");
}

async function liveRegion(env, browser) {
  const game = await Game.open(browser.context, env.url);
  const status = game.page.locator("#status");
  expect(!(await status.getAttribute("role")) && !(await status.getAttribute("aria-live")),
         "the status line is read out");
  await game.menu("Options", "2 Players");
  const said = [];
  for (const [column, text] of [[3, "Yellow plays column 4. Red to move."],
    [0, "Red plays column 1. Yellow to move."], [3, "Yellow plays column 4. Red to move."],
    [0, "Red plays column 1. Yellow to move."], [3, "Yellow plays column 4. Red to move."],
    [0, "Red plays column 1. Yellow to move."]]) {
    await game.clickColumn(column);
    said.push(await waitFor(`"${text}"`, 5000, async () =>
      (await game.announced()) === text && text));
  }
  await game.clickColumn(3);
  const box = await waitFor("the result", 5000, () => game.dialog());
  await waitFor("the result read out", 5000, async () =>
    (await game.announced()) === `Yellow plays column 4. Yellow wins. ${box.text}`);
  await game.pressButton("OK");
  // The engine's search lines go to the status line only.
  await game.menu("Options", "2 Players");
  await game.menu("Options", "Levels", "Expert");
  await game.clickColumn(3);
  await waitFor("the search", ENGINE_TIMEOUT, async () => (await game.status()).startsWith("depth"));
  expect(!(await game.announced()).startsWith("depth"), "a search line was read out");
  const answer = await waitFor("the engine's move read out", ENGINE_TIMEOUT, async () => {
    const text = await game.announced();
    return text.startsWith("Red plays") && text;
  });
  expect(/^Red plays column [1-7]\. Yellow to move\.$/.test(answer), `the engine's move: ${answer}`);
  // The board is a grid of labelled cells, the marks have words.
  const cell = await game.page.getByRole("gridcell", { name: "column 4, row 1: yellow" }).count();
  expect(cell === 1, "no cell says column 4, row 1: yellow");
  await game.key("v");
  const label = await waitFor("a labelled mark", ENGINE_TIMEOUT, async () => {
    const labels = await game.page.locator("#strip-labels li").allTextContents();
    return labels.find((text) => text.startsWith("column 4: "));
  });
  expect(/^column 4: \S/.test(label), `the mark of column 4 reads ${label}`);
}

async function axeViolations(game) {
  await game.page.addScriptTag({ path: AXE });
  const result = await game.page.evaluate(() => axe.run(document));
  return result.violations.filter((v) => ["serious", "critical"].includes(v.impact))
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

async function axeClean(env, browser) {
  for (const viewport of [{ width: 800, height: 600 }, { width: 360, height: 740 }]) {
    const page = browser.context.pages()[0];
    await page.setViewportSize(viewport);
    const game = await Game.open(browser.context, env.url);
    const found = [];
    found.push(...await axeViolations(game));
    await game.page.locator("#menubar .menu-title", { hasText: "Options" }).click();
    await game.page.locator("#menubar .open .item", { hasText: "Levels" }).click();
    found.push(...await axeViolations(game));
    await game.key("Escape", "Escape", "Escape");
    // The first round's Show Analysis was kept.
    if (!(await game.checked("Show Analysis"))) await game.key("v");
    await waitFor("the marks", ENGINE_TIMEOUT, async () =>
      (await game.page.locator("#strip-labels li").count()) > 0);
    found.push(...await axeViolations(game));
    expect(found.length === 0, `at ${viewport.width}x${viewport.height}: ${found.join("; ")}`);
  }
}

async function phoneWithTouch(env, browser) {
  const game = await Game.open(browser.context, env.url);
  const page = game.page;
  const tap = async (locator) => {
    const box = await locator.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  const title = (text) => page.locator("#menubar .menu-title", { hasText: text });
  const item = (text) => page.locator("#menubar .open .item", {
    has: page.locator(":scope > .label").getByText(text, { exact: true }) });
  // One tap opens a menu, one tap on another title switches to it.
  await tap(title("Options"));
  expect(await page.locator(".menu.open").count() === 1, "one tap did not open Options");
  await tap(title("Help"));
  expect((await page.locator(".menu.open .menu-title").textContent()) === "Help",
         "a tap on Help did not switch menus");
  await tap(title("Help"));
  expect(await page.locator(".menu.open").count() === 0, "a second tap did not close Help");
  // Levels opens without covering the items below it: Evaluation is still Evaluation.
  await tap(title("Options"));
  await tap(item("Levels"));
  const evaluation = item("Evaluation");
  const box = await evaluation.boundingBox();
  const hit = await page.evaluate(([x, y]) =>
    document.elementFromPoint(x, y)?.closest(".item")?.textContent, [box.x + box.width / 2,
    box.y + box.height / 2]);
  expect(hit?.startsWith("Evaluation"), `Levels covers Evaluation: the tap lands on ${hit}`);
  const menu = await page.locator("#menubar .menu.open > .popup").boundingBox();
  expect(menu.x >= 0 && menu.x + menu.width <= 360, `the Options menu leaves the screen: ${
    JSON.stringify(menu)}`);
  await tap(item("Beginner"));
  await waitFor("Beginner", 5000, () => game.checked("Beginner"));
  expect(!(await game.checked("Master")), "a tap set Master");
  // Targets a finger can hit.
  for (const selector of ["#menubar .menu-title", "#toolbar button"]) {
    for (const target of await page.locator(selector).all()) {
      const size = await target.boundingBox();
      expect(size.width >= 44 && size.height >= 44,
             `${selector} is ${size.width}x${size.height}`);
    }
  }
  await tap(title("Options"));
  for (const target of await page.locator("#menubar .open > .popup > li > .item").all()) {
    const size = await target.boundingBox();
    expect(size.height >= 44, `a menu row is ${size.height} px high`);
  }
  await tap(title("Options"));
  // The board as large as the screen allows, in both orientations, and nothing overflowing.
  for (const viewport of [{ width: 360, height: 740 }, { width: 740, height: 360 },
    { width: 320, height: 640 }, { width: 430, height: 932 }]) {
    await page.setViewportSize(viewport);
    await sleep(300);
    const fit = await page.evaluate(() => {
      const root = document.documentElement;
      const area = document.getElementById("board-area").getBoundingClientRect();
      const board = BranticPage.boardRect;
      const status = document.getElementById("status");
      return {
        overflow: root.scrollWidth > root.clientWidth,
        width: board.width, height: board.height, areaWidth: area.width, areaHeight: area.height,
        statusCut: status.scrollWidth > status.clientWidth,
      };
    });
    expect(!fit.overflow, `the page overflows at ${viewport.width} px`);
    expect(fit.width >= fit.areaWidth - 7 || fit.height >= fit.areaHeight - 7,
           `the board is ${fit.width}x${fit.height} in ${fit.areaWidth}x${fit.areaHeight}`);
    expect(!fit.statusCut, `the status line is cut at ${viewport.width} px`);
    const found = await axeViolations(game);
    expect(found.length === 0, `at ${viewport.width}x${viewport.height}: ${found.join("; ")}`);
  }
  // On its side the phone still shows the whole Levels menu.
  await page.setViewportSize({ width: 740, height: 360 });
  await tap(title("Options"));
  await tap(item("Levels"));
  const levels = await page.locator("#menubar li.open > .popup").boundingBox();
  expect(levels.y >= 0 && levels.y + levels.height <= 360,
         `the Levels menu leaves the screen: ${JSON.stringify(levels)}`);
  await tap(title("Options"));
  await page.setViewportSize({ width: 360, height: 740 });
  // A tapped column plays, with the marks over the board.
  await game.key("v");
  await tap(page.locator("#board"));
  await waitFor("a stone", ENGINE_TIMEOUT, async () => stones(await game.board()) >= 1);
  await waitFor("the marks", ENGINE_TIMEOUT, async () =>
    (await page.locator("#strip-labels li").count()) > 0);
  // The strip sits on the board, however far down the board is centred.
  for (const viewport of [{ width: 390, height: 844 }, { width: 740, height: 360 },
    { width: 800, height: 600 }, { width: 360, height: 740 }]) {
    await page.setViewportSize(viewport);
    await sleep(300);
    const gap = await game.stripGap();
    expect(Math.abs(gap) <= 2, `at ${viewport.width}x${viewport.height} the strip lies ${gap} px ` +
           "above the board");
  }
  await page.screenshot({ path: `${env.tmp}/phone-360x740.png` });
}

// The page takes the menus, keys, command ids, pictures and codes from the program: no command
// id of command_ids.h and no key position ("KeyQ", "Digit1") is written in its scripts.
async function noCopiedVocabulary() {
  const ids = readFileSync(path.join(ROOT, "frontend/window/command_ids.h"), "utf8")
    .replace(/\/\/.*$/gm, "").match(/\b\d{3,}\b/g);
  const copied = new RegExp(`\\b(?:${ids.join("|")})\\b|"Key[A-Z]"|"(?:Digit|Numpad)\\d"`, "g");
  const folder = path.join(ROOT, "frontend/web/page");
  for (const name of readdirSync(folder).filter((file) => file.endsWith(".js"))) {
    const code = readFileSync(path.join(folder, name), "utf8").replace(/\/\/.*$/gm, "");
    const found = code.match(copied);
    expect(!found, `${name} holds ${found}`);
  }
}

const PHONE_360 = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true };

export const WEB_APP_SCENARIOS = [
  ["the page copies none of the program's tables", noCopiedVocabulary],
  ["offline after one visit", offlineAfterOneVisit],
  ["installable", installable],
  ["a reload keeps a game half played", reloadKeepsGame],
  ["a position as a link", positionLinks],
  ["a link while the game writes the address", linkWhileTheAddressUpdates],
  ["many links with Show Analysis on", manyLinksWithAnalysis],
  ["a game with the keyboard alone", keyboardAlone],
  ["the live region", liveRegion],
  ["axe-core finds no serious fault", axeClean],
  ["a 360x740 phone with touch", phoneWithTouch, PHONE_360],
];
