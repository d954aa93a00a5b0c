// The browser program driven in a headless Chromium as a person uses it: the site served with
// its headers, a fresh browser profile per scenario, clicks and keys, the file chooser, a drop,
// and the board read back from screenshots at the cell centres.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { readPng } from "./png.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(HERE, "../..");
export const EMPTY_BOARD = Array(7).fill("......");
export const ENGINE_TIMEOUT = 60000;
const STEP_TIMEOUT = 15000;
const POLL_MS = 100;
const CHROMIUM_ARGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
  "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync"];

export class TestFailure extends Error {}
// A scenario that cannot run here, and says why.
export class TestSkipped extends Error {}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitFor(description, timeout, probe) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await probe();
    if (last) return last;
    if (Date.now() > end) throw new TestFailure(`timed out waiting for ${description}`);
    await sleep(POLL_MS);
  }
}

// A game file as the program writes it: 42 entries, each followed by a blank.
export function gameFileText(moves) {
  const entries = [...moves, ...Array(42 - moves.length).fill(-1)];
  return entries.map((m) => `${m} `).join("");
}

export const stones = (board) => board.join("").replace(/\./g, "").length;

// The local server with the isolation headers, serving folder; stop() ends it.
export async function startServer(folder) {
  const server = spawn("python3", [path.join(ROOT, "frontend/web/serve_site.py"), folder, "0"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.once("data", (line) => resolve(line.toString().trim()));
    server.once("exit", () => reject(new Error("the server did not start")));
  });
  return { url, stop: () => server.kill() };
}

// A browser with a profile of its own; close() removes the profile.
export async function launchBrowser(options = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "brantic-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: CHROMIUM_ARGS,
    acceptDownloads: true,
    viewport: { width: 800, height: 600 },
    ...options,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

function cellColour([r, g, b]) {
  if (r > 150 && g > 120 && b < 100) return "Y";
  if (r > 120 && g < 80 && b < 80) return "R";
  return ".";
}

export class Game {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  // Opens the game and waits for its first board.
  static async open(context, url) {
    const page = context.pages()[0] || (await context.newPage());
    const game = new Game(page);
    await page.goto(url);
    await game.waitForStart();
    return game;
  }

  async waitForStart() {
    // Until the page has loaded its script, there is no BranticPage to ask.
    await waitFor("the first board", STEP_TIMEOUT, () => this.page.evaluate(() =>
      typeof BranticPage !== "undefined" && BranticPage.firstBoardAt !== null).catch(() => false));
  }

  // Where the program laid the board out in the canvas: x, y, width and height.
  boardRect() {
    return this.page.evaluate(() => BranticPage.boardRect);
  }

  // Columns left to right, each bottom to top: "Y" yellow, "R" red, "." empty.
  async board() {
    const canvas = this.page.locator("#board");
    const box = await canvas.boundingBox();
    const rect = await this.boardRect();
    const shot = readPng(await canvas.screenshot());
    const scale = shot.width / box.width;
    const size = rect.width / 7;
    const columns = [];
    for (let c = 0; c < 7; ++c) {
      let column = "";
      for (let r = 0; r < 6; ++r) {
        const x = Math.floor((rect.x + c * size + size / 2) * scale);
        const y = Math.floor((rect.y + (5 - r) * size + size / 2) * scale);
        column += cellColour(shot.pixel(x, y));
      }
      columns.push(column);
    }
    return columns;
  }

  // The strip's marks, as a screen reader hears them: per column "win", "draw", "loss", "?" or
  // "none", and the hinted column (-1 for none).
  async marks() {
    const labels = await this.page.locator("#strip-labels li").allTextContents();
    const kinds = Array(7).fill("none");
    let hint = -1;
    for (const label of labels) {
      const [, column, said] = /^column (\d): (.*)$/.exec(label);
      const word = said.split(/[ ,]/)[0];
      kinds[column - 1] = { not: "?" }[word] || word;
      if (said.endsWith(", the best move")) hint = column - 1;
    }
    return { kinds, hint };
  }

  // How far above the board's top the strip's foot lies, in CSS pixels (less than 0: over it).
  stripGap() {
    return this.page.evaluate(() => {
      const strip = document.getElementById("strip").getBoundingClientRect();
      const area = document.getElementById("board-area").getBoundingClientRect();
      return area.top + BranticPage.boardRect.y - strip.bottom;
    });
  }

  async waitForBoard(description, expected, timeout = STEP_TIMEOUT) {
    const matches = typeof expected === "function" ? expected
      : (board) => board.join() === expected.join();
    let last;
    try {
      return await waitFor(description, timeout, async () => {
        last = await this.board();
        return matches(last) && last;
      });
    } catch (error) {
      throw new TestFailure(`${error.message}; the board is ${JSON.stringify(last)}`);
    }
  }

  // A press at the middle of the column's top cell, as a mouse click or a finger's tap.
  async clickColumn(column, { tap = false } = {}) {
    const box = await this.page.locator("#board").boundingBox();
    const rect = await this.boardRect();
    const size = rect.width / 7;
    const x = box.x + rect.x + column * size + size / 2;
    const y = box.y + rect.y + size / 2;
    if (tap) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  async key(...keys) {
    for (const key of keys) await this.page.keyboard.press(key);
  }

  // Opens the menus along the path and clicks its last item, e.g. "Options", "Levels", "Master".
  async menu(title, ...items) {
    await this.page.locator("#menubar .menu-title", { hasText: title }).click();
    for (const item of items) {
      await this.page.locator("#menubar .open > .popup > li > .item > .label")
        .getByText(item, { exact: true }).click();
    }
  }

  menuEntry(item) {
    return this.page.locator("#menubar .item", {
      has: this.page.locator(":scope > .label").getByText(item, { exact: true }),
    });
  }

  // Whether the menu item has its check mark.
  async checked(item) {
    return (await this.menuEntry(item).getAttribute("aria-checked")) === "true";
  }

  // Whether the menu item is greyed.
  async greyed(item) {
    return (await this.menuEntry(item).getAttribute("aria-disabled")) === "true";
  }

  // What the live region last said to screen readers.
  async announced() {
    return (await this.page.locator("#announcer").textContent()) || "";
  }

  async status() {
    return (await this.page.locator("#status").textContent()) || "";
  }

  // The dialog that is up: its caption and text.
  async dialog() {
    const box = this.page.locator("dialog[open]");
    if ((await box.count()) === 0) return null;
    return {
      caption: await box.locator(".caption").textContent(),
      text: (await box.locator(".text").count()) ? await box.locator(".text").textContent() : "",
    };
  }

  async waitForDialog(caption, timeout = STEP_TIMEOUT) {
    return waitFor(`the "${caption}" box`, timeout, async () => {
      const box = await this.dialog();
      return box && box.caption === caption && box;
    });
  }

  async pressButton(label) {
    await this.page.locator("dialog[open] button", { hasText: label }).click();
    await waitFor("the box to close", STEP_TIMEOUT, async () => !(await this.dialog()));
  }

  // File > Load Game, answering the browser's file chooser with the file.
  async loadGame(file) {
    const chooser = this.page.waitForEvent("filechooser");
    await this.menu("File", "Load Game");
    await (await chooser).setFiles(file);
  }

  // File > Save Game under the name; the downloaded file's path.
  async saveGame(name) {
    await this.menu("File", "Save Game");
    await this.waitForDialog("Save As");
    await this.page.locator("dialog[open] input").fill(name);
    const download = this.page.waitForEvent("download");
    await this.pressButton("Save");
    const file = await (await download).path();
    return { name: (await download).suggestedFilename(), file };
  }

  // A file dropped on the board, as from a file manager.
  async drop(name, text) {
    const transfer = await this.page.evaluateHandle(([fileName, content]) => {
      const data = new DataTransfer();
      data.items.add(new File([content], fileName));
      return data;
    }, [name, text]);
    await this.page.dispatchEvent("#board", "dragover", { dataTransfer: transfer });
    await this.page.dispatchEvent("#board", "drop", { dataTransfer: transfer });
  }

  // Loads the moves through the file chooser and steps through them with the right arrow.
  async replay(file, moves, position) {
    await this.loadGame(file);
    await waitFor("the loaded game", STEP_TIMEOUT, async () =>
      (await this.status()).startsWith("Game loaded"));
    await this.key(...Array(moves.length).fill("ArrowRight"));
    await this.waitForBoard("the loaded position", position);
  }
}
