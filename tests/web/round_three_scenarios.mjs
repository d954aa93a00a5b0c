// The browser program never misled: links that keep the game and the address true, marks at
// once for the empty board, a press that only closes a menu, what a screen reader hears, keys
// on any layout, F1, readable help pages and the site server's usage.
import { spawnSync } from "node:child_process";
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

const keptGame = (game) => game.page.evaluate(() => localStorage.getItem("brantic.game"));

// Play 4 3 5, open a malformed link, close its box, open the page again: the game is there.
async function refusedLinkKeepsGame(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  for (const column of [3, 2, 4]) await game.clickColumn(column);
  const three = boardWith({ 3: "Y", 2: "R", 4: "Y" });
  await game.waitForBoard("three stones", three);
  await waitFor("the game kept", 5000, async () => (await keptGame(game))?.includes("\"435\""));
  const kept = await keptGame(game);
  await game.page.goto("about:blank");
  await game.page.goto(`${env.url}#moves=9x`);
  await game.waitForStart();
  await game.waitForDialog("Error !");
  await game.pressButton("OK");
  await sleep(500);
  expect((await keptGame(game)) === kept, `the refused link left ${await keptGame(game)}`);
  await game.page.goto("about:blank");
  await game.page.goto(env.url);
  await game.waitForStart();
  await game.waitForBoard("the kept game", three);
  expect(await game.checked("2 Players"), "2 Players was lost");
}

// The move that ends the game is kept, and in the address, while the box that says so is up: a
// reload then gives the finished game back, not the position before its last move.
async function winningMoveKeptUnderItsBox(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=414141`);
  await game.waitForBoard("three and three", boardWith({ 3: "YYY", 0: "RRR" }));
  await game.clickColumn(3);
  await game.waitForDialog("game over");
  const four = boardWith({ 3: "YYYY", 0: "RRR" });
  await waitFor("the winning move kept", 5000, async () =>
    (await keptGame(game))?.includes("\"4141414\"") &&
    (await game.page.evaluate(() => location.hash)) === "#moves=4141414");
  await game.page.reload();
  await game.waitForStart();
  await game.waitForBoard("the finished game", four);
}

// Whether the open box's text fits in it, a long unbroken link or path included.
const boxTextFits = (game) => game.page.evaluate(() => {
  const text = document.querySelector("dialog[open] .text");
  return text.scrollWidth <= text.clientWidth;
});

// A refused link typed into a running page gives the address back to the board's position; a
// very long one is shown in lines that fit in the box.
async function refusedLinkLeavesAddress(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=4453`);
  const linked = boardWith({ 3: "YR", 4: "Y", 2: "R" });
  await game.waitForBoard("the linked position", linked);
  for (const bad of ["#moves=77x", "#moves=4444444", `#moves=${"1234567".repeat(40)}`]) {
    await game.page.evaluate((link) => { location.hash = link; }, bad);
    await game.waitForDialog("Error !");
    expect(await boxTextFits(game), `the box of ${bad.slice(0, 20)}... is too narrow for it`);
    await game.pressButton("OK");
    await waitFor(`the address after ${bad}`, 5000, async () =>
      (await hash(game)) === "#moves=4453");
  }
  // A fragment that is no link at all is not taken either, and says nothing.
  await game.page.evaluate(() => { location.hash = "#foo"; });
  await waitFor("the address after #foo", 5000, async () => (await hash(game)) === "#moves=4453");
  expect((await game.dialog()) === null, "#foo opened a box");
  await game.waitForBoard("the position after #foo", linked);
  await browser.context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await game.menu("File", "Copy Link");
  const copied = await waitFor("the copied link", 5000, () =>
    game.page.evaluate(() => navigator.clipboard.readText()));
  expect(copied.endsWith("/index.html#moves=4453"), `Copy Link gave ${copied}`);
  await game.page.reload();
  await game.waitForStart();
  await game.waitForBoard("the position after a reload", linked);
}

// A link typed while a box is up waits for the box, as a dropped file does, and then opens.
async function linkUnderBoxOpensAfterIt(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=4453`);
  await game.waitForBoard("the linked position", boardWith({ 3: "YR", 4: "Y", 2: "R" }));
  await game.page.evaluate(() => { location.hash = "#moves=9"; });
  await game.waitForDialog("Error !");
  await game.page.evaluate(() => { location.hash = "#moves=12"; });
  await sleep(500);
  expect((await game.dialog())?.caption === "Error !", "the link under the box closed it");
  await game.pressButton("OK");
  await game.waitForBoard("the link typed under the box", boardWith({ 0: "Y", 1: "R" }));
  await waitFor("the address of the link", 5000, async () => (await hash(game)) === "#moves=12");
}

// "#moves=" is the empty board: with Show Analysis on, its marks come at once.
async function emptyBoardLinkShowsMarks(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=4453`);
  await game.menu("Options", "2 Players");
  if (!(await game.checked("Show Analysis"))) await game.key("v");
  const decided = async () => {
    const { kinds } = await game.marks();
    return kinds.every((kind) => ["win", "draw", "loss"].includes(kind));
  };
  await waitFor("the marks of 4453", ENGINE_TIMEOUT, decided);
  await game.page.evaluate(() => { location.hash = "#moves="; });
  await game.waitForBoard("the empty board", EMPTY_BOARD);
  await waitFor("the empty board's marks", 5000, decided);
  const { kinds, hint } = await game.marks();
  expect(kinds[3] === "win" && hint === 3, `the empty board's marks: ${kinds}, hint ${hint}`);
}

// A press on the board that closes an open menu drops no stone; the next one does.
async function pressClosingMenuOnlyCloses(env, browser, tap) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  const page = game.page;
  const title = page.locator("#menubar .menu-title", { hasText: "Options" });
  if (tap) {
    const box = await title.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    await title.click();
  }
  expect(await page.locator(".menu.open").count() === 1, "Options did not open");
  await game.clickColumn(5, { tap });
  await sleep(800);
  expect(await page.locator(".menu.open").count() === 0, "the menu stayed open");
  expect(stones(await game.board()) === 0, "the press that closed the menu dropped a stone");
  await game.clickColumn(5, { tap });
  await game.waitForBoard("a stone", boardWith({ 5: "Y" }));
}

// The winner is heard with the winning move, in either mode, and Back is heard as Forward is.
async function screenReaderHearsEveryStep(env, browser) {
  const game = await Game.open(browser.context, `${env.url}#moves=414141`);
  await game.waitForBoard("three and three", boardWith({ 3: "YYY", 0: "RRR" }));
  expect(!(await game.checked("2 Players")), "the game is not against the engine");
  await game.clickColumn(3);
  const box = await game.waitForDialog("game over");
  await waitFor("the win read out", 5000, async () =>
    (await game.announced()) === `Yellow plays column 4. Yellow wins. ${box.text}`);
  await game.pressButton("OK");
  await game.menu("Options", "2 Players");
  for (const column of [3, 0, 3, 0, 3, 0]) await game.clickColumn(column);
  await game.waitForBoard("six stones", boardWith({ 3: "YYY", 0: "RRR" }));
  await game.key("ArrowLeft");
  await waitFor("Back read out", 5000, async () =>
    (await game.announced()) === "Red takes back column 1. Red to move.");
  await game.key("ArrowRight");
  await waitFor("Forward read out", 5000, async () =>
    (await game.announced()) === "Red plays column 1. Yellow to move.");
  await game.clickColumn(3);
  const end = await game.waitForDialog("game over!");
  await waitFor("the winner read out", 5000, async () =>
    (await game.announced()) === `Yellow plays column 4. Yellow wins. ${end.text}`);
  await game.pressButton("OK");
}

// The number row drops stones whatever it types: "&" and "é" on a French keyboard.
async function numberRowOnAnyLayout(env, browser) {
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  for (const [key, code] of [["&", "Digit1"], ["é", "Digit2"], ["(", "Digit5"]]) {
    await game.page.evaluate(([k, c]) => document.body.dispatchEvent(new KeyboardEvent(
      "keydown", { key: k, code: c, bubbles: true, cancelable: true })), [key, code]);
  }
  await game.waitForBoard("three stones from the number row", boardWith({ 0: "Y", 1: "R", 4: "Y" }));
  // And as a layout with digits types them.
  await game.key("7");
  await game.waitForBoard("a stone from 7", boardWith({ 0: "Y", 1: "R", 4: "Y", 6: "R" }));
}

async function f1OpensHelp(env, browser) {
  const game = await Game.open(browser.context, env.url);
  const popup = game.page.waitForEvent("popup", { timeout: 10000 });
  await game.key("F1");
  const help = await popup.catch(() => null);
  expect(help, "F1 opened nothing");
  await help.waitForLoadState();
  expect(help.url().endsWith("/help/help.htm"), `F1 opened ${help.url()}`);
  await help.close();
}

async function helpPagesReadable(env, browser) {
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  const found = [];
  for (const file of ["help.htm", "vxtutorial.htm", "brantic.htm"]) {
    await page.goto(new URL(`help/${file}`, env.url).href);
    await page.addScriptTag({ path: AXE });
    const result = await page.evaluate(() => axe.run(document));
    found.push(...result.violations.filter((v) => ["serious", "critical"].includes(v.impact))
      .map((v) => `${file}: ${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
  }
  expect(found.length === 0, found.join("; "));
}

async function serverUsage() {
  const script = path.join(ROOT, "frontend/web/serve_site.py");
  const help = spawnSync("python3", [script, "--help"], { encoding: "utf8", timeout: 10000 });
  expect(help.status === 0 && help.stdout.startsWith("usage: "),
         `--help gave status ${help.status}, ${JSON.stringify(help.stdout)}`);
  const missing = spawnSync("python3", [script, path.join(ROOT, "no such folder")],
                            { encoding: "utf8", timeout: 10000 });
  expect(missing.status === 2 && missing.stderr.includes("is not a folder"),
         `a missing folder gave status ${missing.status}, ${JSON.stringify(missing.stderr)}`);
}

const PHONE_390 = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

export const ROUND_THREE_SCENARIOS = [
  ["a refused link keeps the kept game", refusedLinkKeepsGame],
  ["the winning move is kept under its box", winningMoveKeptUnderItsBox],
  ["a refused link gives the address back", refusedLinkLeavesAddress],
  ["a link typed under a box opens after it", linkUnderBoxOpensAfterIt],
  ["an empty-board link shows its marks", emptyBoardLinkShowsMarks],
  ["a click that closes a menu drops no stone",
    (env, browser) => pressClosingMenuOnlyCloses(env, browser, false)],
  ["a tap that closes a menu drops no stone",
    (env, browser) => pressClosingMenuOnlyCloses(env, browser, true), PHONE_390],
  ["F1 opens help", f1OpensHelp],
  ["the help pages pass axe", helpPagesReadable],
  ["serve_site.py prints its usage", serverUsage],
  ["a screen reader hears every step", screenReaderHearsEveryStep],
  ["the number row on any layout", numberRowOnAnyLayout],
];
