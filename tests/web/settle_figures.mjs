// How long the page's analysis marks take to settle (a benchmark, no pass or fail):
//   taskset -c 1 node settle_figures.mjs BUILD_DIR [--cap SECONDS] [--random N] [--no-oracle]
// Two moments, timed from the board of the position drawn, in the page: every column's outcome
// shown (win, draw or loss; a full column none), and every distance (each win and loss with its
// number) as well. The positions are those the native settle bench
// (bench/solver_settle_bench.cpp) takes: every line of tests/data/oracle, then for each stone
// count 0 to 30 the same 20 random positions (--random N takes the first N of each count). They
// open through #moves= links, with 2 Players on so that no engine moves and Show Analysis on; a
// settle that outlasts the cap is counted at the cap, and the positions capped are listed. The
// oracle's values are checked as well.
import path from "node:path";
import { mersenneTwister, oracleLines, randomGame } from "./bench_games.mjs";
import { Game, launchBrowser, sleep, startServer, waitFor } from "./harness.mjs";

const RANDOM_PER_COUNT = 20;
const RANDOM_SEED = 2026;
const MAX_RANDOM_STONES = 30;
// The core's marks (column_marks.h) by number.
const MARK = { none: 0, win: 1, draw: 2, loss: 3, undecided: 4, full: 5 };
const ORACLE_FULL = -1000;
const BANDS = [[0, 9], [10, 13], [14, 17], [18, 21], [22, 25], [26, 29], [30, 42]];

function oraclePositions() {
  return oracleLines().map(({ moves, scores }) => {
    const marks = scores.map((score) => (score === ORACLE_FULL ? MARK.full
      : score > 0 ? MARK.win : score < 0 ? MARK.loss : MARK.draw));
    return { moves, marks, source: "oracle" };
  });
}

function randomPositions(perCount) {
  const next = mersenneTwister(RANDOM_SEED);
  const positions = [];
  for (let stones = 0; stones <= MAX_RANDOM_STONES; ++stones) {
    for (let i = 0; i < RANDOM_PER_COUNT; ++i) {
      const moves = randomGame(stones, next, false);
      if (i < perCount) positions.push({ moves, marks: null, source: "random" });
    }
  }
  return positions;
}

// In the page: the time each board is drawn, the time its marks are all decided and the time
// their distances are all in.
function watchPage() {
  const UNDECIDED = [0, 4];
  const WIN_OR_LOSS = [1, 3];
  window.settle = { stones: -1, drawnAt: null, decidedAt: null, settledAt: null, marks: null };
  const draw = BranticPage.drawBoard;
  BranticPage.drawBoard = (cells) => {
    draw(cells);
    const s = window.settle;
    if (s.drawnAt === null && Array.from(cells).filter((c) => c !== 0).length === s.stones) {
      s.drawnAt = performance.now();
    }
  };
  const show = BranticPage.showMarks;
  BranticPage.showMarks = (kinds, hint, distances) => {
    show(kinds, hint, distances);
    const s = window.settle;
    const marks = Array.from(kinds);
    if (s.drawnAt === null || s.settledAt !== null || marks.length !== 7 ||
        marks.some((mark) => UNDECIDED.includes(mark))) {
      return;
    }
    if (s.decidedAt === null) s.decidedAt = performance.now();
    if (marks.some((mark, c) => WIN_OR_LOSS.includes(mark) && !(distances[c] > 0))) return;
    s.settledAt = performance.now();
    s.marks = marks;
  };
}

async function open(game, moves) {
  await game.page.evaluate((stones) => {
    Object.assign(window.settle,
                  { stones, drawnAt: null, decidedAt: null, settledAt: null, marks: null });
  }, moves.length);
  await game.page.evaluate((hash) => { location.hash = hash; }, `#moves=${moves}`);
}

// The position the page shows: the empty board at start.
let shownMoves = "";

// Seconds from the position's board to its decided marks and to its settled ones (the cap if
// they never come), and the marks then.
async function settleTime(game, moves, cap) {
  // The position shown, opened again, keeps the marks it has, so that none are shown anew to
  // time: another board comes between. The address cannot tell, as the empty board leaves it
  // bare.
  if (moves === shownMoves) {
    await open(game, moves ? "" : "4");
    await waitFor("the board between", 15000, () => game.page.evaluate(() =>
      window.settle.drawnAt !== null));
  }
  shownMoves = moves;
  await open(game, moves);
  await waitFor(`the board of ${moves || "the empty board"}`, 15000, () =>
    game.page.evaluate(() => window.settle.drawnAt !== null)).catch(async (error) => {
    const state = await game.page.evaluate(() => ({ hash: location.hash, settle: window.settle }));
    throw new Error(`${error.message}; the page: ${JSON.stringify(state)}, the board ` +
                    `${JSON.stringify(await game.board())}, the status "${await game.status()}", ` +
                    `the box ${JSON.stringify(await game.dialog())}, errors ${game.errors}`);
  });
  const end = Date.now() + cap * 1000 + 500;
  let s;
  for (;;) {
    s = await game.page.evaluate(() => window.settle);
    if (s.settledAt !== null || Date.now() > end) break;
    await sleep(20);
  }
  const since = (at) => (at === null ? null : (at - s.drawnAt) / 1000);
  const decided = since(s.decidedAt);
  const outcome = decided === null || decided > cap ? { outcomeSeconds: cap, outcomeCapped: true }
    : { outcomeSeconds: decided, outcomeCapped: false };
  const seconds = since(s.settledAt);
  return seconds === null || seconds > cap ? { ...outcome, seconds: cap, capped: true, marks: null }
    : { ...outcome, seconds, capped: false, marks: s.marks };
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];

function report(title, results) {
  console.log(title);
  console.log("stones  positions  outcome: p95 s  longest s  capped   distance: p95 s  longest s  capped");
  const figures = (list, seconds, capped) => {
    const times = list.map((r) => r[seconds]).sort((a, b) => a - b);
    return `${percentile(times, 0.95).toFixed(3).padStart(14)}  ` +
           `${times[times.length - 1].toFixed(3).padStart(9)}  ` +
           `${String(list.filter((r) => r[capped]).length).padStart(6)}`;
  };
  const row = (name, list) => {
    if (!list.length) return;
    console.log(`${name.padEnd(6)}  ${String(list.length).padStart(9)}  ` +
                `${figures(list, "outcomeSeconds", "outcomeCapped")}   ` +
                `${figures(list, "seconds", "capped")}`);
  };
  for (const [low, high] of BANDS) {
    row(`${low}-${high}`, results.filter((r) => r.stones >= low && r.stones <= high));
  }
  row("all", results);
}

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const cap = option("--cap", 6);
const perCount = option("--random", RANDOM_PER_COUNT);
const positions = [...(args.includes("--no-oracle") ? [] : oraclePositions()),
  ...randomPositions(perCount)];

const server = await startServer(path.resolve(args[0]));
const browser = await launchBrowser();
const results = [];
let wrong = 0;
try {
  const game = await Game.open(browser.context, `${server.url}site/index.html`);
  await game.menu("Options", "2 Players");
  await game.key("v");
  await waitFor("2 Players and Show Analysis", 5000, async () =>
    (await game.checked("2 Players")) && (await game.checked("Show Analysis")));
  await game.page.evaluate(watchPage);
  for (const { moves, marks, source } of positions) {
    const result = await settleTime(game, moves, cap);
    if (marks && result.marks && result.marks.join() !== marks.join()) {
      ++wrong;
      console.log(`${moves}: the page's marks ${result.marks.join()}, the oracle's ${marks.join()}`);
    }
    results.push({ ...result, moves, stones: moves.length, source });
    if (results.length % 100 === 0) console.error(`${results.length} of ${positions.length} positions`);
  }
  if (game.errors.length) console.log(`page errors: ${game.errors.join("; ")}`);
} finally {
  await browser.close();
  server.stop();
}

console.log(`cap ${cap} s; oracle marks that disagree: ${wrong}`);
report("oracle positions", results.filter((r) => r.source === "oracle"));
report(`random positions (${perCount} per stone count 0-${MAX_RANDOM_STONES})`,
       results.filter((r) => r.source === "random"));
report("all positions", results);
const capped = results.filter((r) => r.capped).map((r) => r.moves || "(the empty board)");
console.log(`capped: ${capped.join(" ") || "none"}`);
