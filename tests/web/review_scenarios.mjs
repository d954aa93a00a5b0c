// The review panel (Review Game) as a person uses it: a saved game opened, R pressed, every row
// read as a screen reader hears it and checked against the native brantic-cli, the board stepped
// from the list by click and keys and from the graph, axe with the panel open, the panel beside
// the board on a desktop and below it on a phone, the option kept across a reload.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { readPng } from "./png.mjs";
import { ENGINE_TIMEOUT, Game, TestFailure, gameFileText, sleep, waitFor } from "./harness.mjs";

const require = createRequire(import.meta.url);
const AXE = require.resolve("axe-core/axe.min.js");

// Fifteen moves past the opening book, with every verdict in them; the first move gives up the win.
const GAME = "121211755156631";

function expect(condition, message) {
  if (!condition) throw new TestFailure(message);
}

// The board after the first count moves of GAME: columns bottom to top, "Y", "R" or ".".
function boardAfter(count) {
  const columns = Array(7).fill("");
  [...GAME.slice(0, count)].forEach((digit, i) => { columns[digit - 1] += i % 2 ? "R" : "Y"; });
  return columns.map((column) => column.padEnd(6, "."));
}

function writeGame(env) {
  const file = path.join(env.tmp, "review.vx");
  writeFileSync(file, gameFileText([...GAME].map((digit) => digit - 1)));
  return file;
}

const cli = (env, args, input) => execFileSync(env.cli, args, {
  cwd: env.tmp, encoding: "utf8", input, stdio: ["pipe", "pipe", "ignore"] });

// "win 33" as the panel says it: "win in 33".
const words = (value) => value.replace(/^(win|loss) (\d+)$/, "$1 in $2");
const OUTCOME = { win: 2, draw: 1, loss: 0 };

// The best column of a position from brantic-cli's solve line: the quickest win, else a draw,
// else the longest loss, the one nearest the centre among equals; counted 1 to 7.
function bestColumn(line, moves) {
  const fields = line.trim().split(/\s+/);
  if (moves) fields.shift();
  const merits = [];
  while (fields.length) {
    const kind = fields.shift();
    const distance = kind === "win" || kind === "loss" ? Number(fields.shift()) : 0;
    merits.push(kind === "win" ? 2000 - distance : kind === "draw" ? 1000 : kind === "loss"
      ? distance : -1);
  }
  return [3, 2, 4, 1, 5, 0, 6].reduce((best, c) => (merits[c] > merits[best] ? c : best)) + 1;
}

// What the panel must say, from brantic-cli --mode review (one line per move: number, column,
// verdict, the value played and the best value) and --mode solve for each position's best
// column: the rows' words, the summaries and the first turning point.
function expectedReview(env) {
  const lines = cli(env, ["--mode", "review", "--quiet", GAME]).trim().split("\n");
  const prefixes = [...GAME].map((_, i) => GAME.slice(0, i));
  const solved = cli(env, ["--mode", "solve", "--quiet", "-"], `${prefixes.join("\n")}\n`)
    .split("\n").slice(0, prefixes.length);
  const counts = { yellow: {}, red: {} };
  let turningPoint = "No turning point: the outcome under perfect play never changed.";
  let turned = false;
  const rows = lines.map((line, i) => {
    const [, number, column, verdict, played, best] =
      /^(\d+) (\d) (\w+) (draw|(?:win|loss) \d+) (draw|(?:win|loss) \d+)$/.exec(line);
    const colour = i % 2 ? "red" : "yellow";
    counts[colour][verdict] = (counts[colour][verdict] || 0) + 1;
    const kept = bestColumn(solved[i], prefixes[i]);
    if (!turned && OUTCOME[played.split(" ")[0]] < OUTCOME[best.split(" ")[0]]) {
      turned = true;
      turningPoint = `Move ${number}: column ${column} gave up the ${best.startsWith("win")
        ? "win" : "draw"}; column ${kept} kept it (${words(best)}).`;
    }
    return { text: `move ${number}, ${colour}, column ${column}: ${verdict}, ${words(played)}; ` +
                   `best column ${kept}, ${words(best)}`, played, colour };
  });
  const summary = (colour) => {
    const n = (word) => counts[colour][word] || 0;
    const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;
    return `${colour[0].toUpperCase()}${colour.slice(1)}: ${n("best")} best, ` +
           `${plural(n("inaccuracy"), "inaccuracy", "inaccuracies")}, ` +
           `${plural(n("mistake"), "mistake", "mistakes")}, ` +
           `${plural(n("blunder"), "blunder", "blunders")}`;
  };
  return { rows, summaries: [summary("yellow"), summary("red")], turningPoint };
}

// The list as a screen reader has it: each row's name, and the selected one (0 for none).
async function listRows(game) {
  const list = game.page.getByRole("listbox", { name: "Moves" });
  if (!(await list.isVisible())) return { names: [], selected: 0 };
  const names = [];
  let selected = 0;
  for (const line of (await list.ariaSnapshot()).split("\n")) {
    // The snapshot is YAML: a name with a colon in it comes quoted.
    const option = /^\s*- '?option "([^"]*)"( \[selected\])?/.exec(line);
    if (!option) continue;
    names.push(option[1]);
    if (option[2]) selected = names.length;
  }
  return { names, selected };
}

async function waitForEveryRow(game) {
  return waitFor("every row of the review", ENGINE_TIMEOUT, async () => {
    const { names } = await listRows(game);
    return names.length === GAME.length && names.every((name) => !name.endsWith("waiting")) &&
      names;
  });
}

async function checkRows(game, expected) {
  const names = await waitForEveryRow(game);
  expected.rows.forEach(({ text }, i) => {
    expect(names[i] === text, `row ${i + 1} reads "${names[i]}", brantic-cli gives "${text}"`);
  });
  const summary = (id) => game.page.locator(`#review-${id}`).textContent();
  const shown = [await summary("yellow"), await summary("red"), await summary("turning")];
  const wanted = [...expected.summaries, expected.turningPoint];
  expect(shown.join() === wanted.join(), `the panel sums up ${JSON.stringify(shown)}, ` +
         `brantic-cli gives ${JSON.stringify(wanted)}`);
}

// Each move's bar seen in the graph: above the middle line where yellow wins after the move
// ("Y"), below where red wins ("R"), none for a draw (".").
async function checkBars(game, expected) {
  const graph = game.page.locator("#review-graph");
  const box = await graph.boundingBox();
  const shot = readPng(await graph.screenshot());
  const scale = shot.width / box.width;
  const middle = Math.floor(box.height / 2);
  const colourAt = (x, y) => {
    const [r, g, b] = shot.pixel(Math.floor(x * scale), Math.floor(y * scale));
    if (r > 150 && g > 120 && b < 60) return "yellow";
    if (r > 150 && g < 80 && b < 80) return "red";
    return "none";
  };
  const count = expected.rows.length;
  const seen = [];
  const wanted = expected.rows.map(({ played, colour }) => {
    if (played === "draw") return ".";
    return (played.startsWith("win") === (colour === "yellow")) ? "Y" : "R";
  });
  // A few pixels either side of the line: the element may lie at a fraction of a pixel.
  const near = (x, colour, from, to) => {
    for (let y = middle + from; y <= middle + to; ++y) if (colourAt(x, y) === colour) return true;
    return false;
  };
  for (let i = 0; i < count; ++i) {
    const x = ((i + 0.5) * box.width) / count;
    seen.push(near(x, "yellow", -3, 1) ? "Y" : near(x, "red", -1, 3) ? "R" : ".");
  }
  expect(seen.join("") === wanted.join(""), `the graph's bars are ${seen.join("")}, ` +
         `brantic-cli's values give ${wanted.join("")}`);
}

async function axeViolations(game) {
  await game.page.addScriptTag({ path: AXE });
  const result = await game.page.evaluate(() => axe.run(document));
  return result.violations.filter((v) => ["serious", "critical"].includes(v.impact))
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

// The board shows the position after moves stones, and the list has that row selected.
async function checkStep(game, moves, how) {
  await game.waitForBoard(`the board after ${how}`, boardAfter(moves));
  await waitFor(`row ${moves} selected after ${how}`, 5000, async () =>
    (await listRows(game)).selected === moves);
}

// The shown row lies within the list's view.
async function shownRowInView(game) {
  const list = await game.page.locator("#review-list").boundingBox();
  const row = await game.page.locator("#review-list [aria-selected=true]").boundingBox();
  return row.y >= list.y - 1 && row.y + row.height <= list.y + list.height + 1;
}

const boardWidth = async (game) => (await game.boardRect()).width;

async function reviewOnDesktop(env, browser) {
  const expected = expectedReview(env);
  const game = await Game.open(browser.context, env.url);
  await game.menu("Options", "2 Players");
  await game.loadGame(writeGame(env));
  await waitFor("the loaded game", 15000, async () => (await game.status()).startsWith("Game loaded"));
  await game.key("r");
  await waitFor("Review Game checked", 5000, () => game.checked("Review Game"));
  await checkRows(game, expected);
  await checkBars(game, expected);
  expect((await listRows(game)).selected === 0, "a row is selected on the empty board");

  await game.page.locator("#review-move-5").click();
  await checkStep(game, 5, "a click on row 5");
  const keys = [["ArrowDown", 6], ["End", 15], ["Home", 1], ["PageDown", null], ["ArrowUp", null],
    ["ArrowLeft", null]];
  let at = 1;
  for (const [key, to] of keys) {
    await game.key(key);
    // Page Down goes a view's rows down; Left is still Back.
    at = to ?? (key === "PageDown" ? await waitFor("Page Down", 5000, async () => {
      const { selected } = await listRows(game);
      return selected > at + 1 && selected;
    }) : at - 1);
    await checkStep(game, at, key);
    expect(await shownRowInView(game), `row ${at} is out of view after ${key}`);
  }
  // A click on a bar steps there too: the tenth of fifteen.
  const graph = await game.page.locator("#review-graph").boundingBox();
  await game.page.mouse.click(graph.x + (9.5 * graph.width) / 15, graph.y + graph.height / 2);
  await checkStep(game, 10, "a click on the tenth bar");

  const found = await axeViolations(game);
  expect(found.length === 0, `with the panel open: ${found.join("; ")}`);
  await game.page.screenshot({ path: path.join(env.tmp, "review-800x600.png") });
  for (const [width, height, name] of [[640, 480, "small"], [1400, 900, "large"]]) {
    await game.page.setViewportSize({ width, height });
    await sleep(300);
    await game.page.screenshot({ path: path.join(env.tmp, `review-${name}-${width}x${height}.png`) });
  }
  // Where there is room, the panel leaves the board its size; hiding it gives the room back.
  await game.key("r");
  await waitFor("the panel hidden", 5000, async () => !(await game.checked("Review Game")));
  const without = await boardWidth(game);
  await game.key("r");
  await waitFor("the panel shown", 5000, () => game.page.locator("#review").isVisible());
  await sleep(300);
  expect(await boardWidth(game) === without,
         `the board went from ${without} to ${await boardWidth(game)} px wide with the panel`);

  // The option is kept in vx.ini, in the browser's storage.
  await sleep(1500);
  await game.page.reload();
  await game.waitForStart();
  await waitFor("Review Game kept", 5000, () => game.checked("Review Game"));
  await waitForEveryRow(game);
  // The game's own keys still work with the list focused: a stone from the number row.
  await game.page.locator("#review-move-3").click();
  await checkStep(game, 3, "a click on row 3");
  await game.key("7");
  await game.waitForBoard("a stone dropped from the list", (board) => board[6][0] === "R");
}

async function reviewOnPhone(env, browser) {
  const game = await Game.open(browser.context, env.url);
  const page = game.page;
  await game.menu("Options", "2 Players");
  await game.drop("review.vx", gameFileText([...GAME].map((digit) => digit - 1)));
  await waitFor("the dropped game", 15000, async () => (await game.status()).startsWith("Game loaded"));
  const before = await boardWidth(game);
  await game.menu("Command", "Review Game");
  await waitForEveryRow(game);
  const board = await page.locator("#board-area").boundingBox();
  const panel = await page.locator("#review").boundingBox();
  expect(panel.y >= board.y + board.height - 1, "the panel is not below the board");
  expect(await boardWidth(game) === before,
         `the board went from ${before} to ${await boardWidth(game)} px wide with the panel`);
  const row = await page.locator("#review-move-4").boundingBox();
  await page.touchscreen.tap(row.x + row.width / 2, row.y + row.height / 2);
  await checkStep(game, 4, "a tap on row 4");
  const found = await axeViolations(game);
  expect(found.length === 0, `on the phone: ${found.join("; ")}`);
  await page.screenshot({ path: path.join(env.tmp, "review-phone-390x844.png") });
}

const PHONE_390 = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

export const REVIEW_SCENARIOS = [
  ["the review panel on a desktop", reviewOnDesktop],
  ["the review panel on a phone", reviewOnPhone, PHONE_390],
];
