// How long Review Game takes in the page for a whole game (a benchmark, no pass or fail):
//   taskset -c 1 node review_figures.mjs BUILD_DIR [--oracle N] [--cap SECONDS] [--each]
// The games are those the native review bench (bench/review_bench.cpp) takes: every position of
// the oracle sets read as a game (--oracle N takes the first N), then 20 random games of 20 to
// 42 moves, the last of which may make four. With 2 Players and Review Game on, each game is
// dropped on the page as a game file, after New Game has emptied the review so that no row
// carries over from the game before; the time runs from the drop to the review in the panel
// with every row known. A review that outlasts the cap (30 s by default) is counted at the cap;
// --each prints every game's time as well.
import path from "node:path";
import { below, mersenneTwister, oracleLines, randomGame } from "./bench_games.mjs";
import { Game, gameFileText, launchBrowser, sleep, startServer, waitFor } from "./harness.mjs";

const RANDOM_GAMES = 20;
const RANDOM_SEED = 2026;
const SHORTEST = 20;
const LONGEST = 42;

function randomGames() {
  const next = mersenneTwister(RANDOM_SEED);
  return Array.from({ length: RANDOM_GAMES }, () =>
    randomGame(SHORTEST + below(LONGEST - SHORTEST + 1, next), next, true));
}

// In the page: the rows of the review shown last, and when the review of the game dropped last
// had every row known.
function watchReviews() {
  window.reviewWatch = { rows: 0, game: null, droppedAt: 0, knownAt: null };
  const show = BranticPage.showReview;
  BranticPage.showReview = (review) => {
    show(review);
    const watch = window.reviewWatch;
    watch.rows = review.rows.length;
    if (watch.knownAt !== null) return;
    if (review.rows.map((row) => row.cells.column).join("") !== watch.game) return;
    if (review.rows.every((row) => !row.waiting)) watch.knownAt = performance.now();
  };
}

function dropInPage([moves, text]) {
  Object.assign(window.reviewWatch, { game: moves, droppedAt: performance.now(), knownAt: null });
  const data = new DataTransfer();
  data.items.add(new File([text], "figure.vx"));
  document.getElementById("board").dispatchEvent(
    new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
}

// Seconds from the drop to every row known, or the cap.
async function reviewTime(game, moves, cap) {
  await game.key("n");
  await waitFor("the review emptied", 15000, () =>
    game.page.evaluate(() => window.reviewWatch.rows === 0));
  const text = gameFileText([...moves].map((digit) => digit - 1));
  await game.page.evaluate(dropInPage, [moves, text]);
  const end = Date.now() + cap * 1000 + 500;
  let watch;
  for (;;) {
    watch = await game.page.evaluate(() => window.reviewWatch);
    if (watch.knownAt !== null || Date.now() > end) break;
    await sleep(20);
  }
  const box = await game.dialog();
  if (box) throw new Error(`${moves}: the page says ${JSON.stringify(box)}`);
  const seconds = watch.knownAt === null ? cap : (watch.knownAt - watch.droppedAt) / 1000;
  return { seconds: Math.min(seconds, cap), capped: watch.knownAt === null || seconds > cap };
}

const at = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];

function report(title, results) {
  if (!results.length) return;
  const times = results.map((r) => r.seconds).sort((a, b) => a - b);
  console.log(`${title.padEnd(44)} ${String(results.length).padStart(4)}  median ` +
              `${at(times, 0.5).toFixed(3)} s  p95 ${at(times, 0.95).toFixed(3)} s  longest ` +
              `${times[times.length - 1].toFixed(3)} s  capped ${results.filter((r) => r.capped).length}`);
}

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const index = args.indexOf(name);
  return index >= 0 ? Number(args[index + 1]) : fallback;
};
const cap = option("--cap", 30);
const oracle = oracleLines().map(({ moves }) => moves).slice(0, option("--oracle", Infinity));
const games = [...oracle.map((moves) => ({ moves, source: "oracle" })),
  ...randomGames().map((moves) => ({ moves, source: "random" }))];

const server = await startServer(path.resolve(args[0]));
const browser = await launchBrowser();
const results = [];
try {
  const game = await Game.open(browser.context, `${server.url}site/index.html`);
  await game.menu("Options", "2 Players");
  await game.key("r");
  await waitFor("2 Players and Review Game", 5000, async () =>
    (await game.checked("2 Players")) && (await game.checked("Review Game")));
  await game.page.evaluate(watchReviews);
  for (const { moves, source } of games) {
    results.push({ ...(await reviewTime(game, moves, cap)), moves: moves.length, source });
    if (args.includes("--each")) console.log(`${moves} ${results.at(-1).seconds.toFixed(3)} s`);
    if (results.length % 50 === 0) console.error(`${results.length} of ${games.length} games`);
  }
  if (game.errors.length) console.log(`page errors: ${game.errors.join("; ")}`);
} finally {
  await browser.close();
  server.stop();
}

console.log(`whole games reviewed in the page, from the drop to every row known (cap ${cap} s)`);
report(`oracle games (${Math.min(...oracle.map((m) => m.length))} to ` +
       `${Math.max(...oracle.map((m) => m.length))} moves)`,
       results.filter((r) => r.source === "oracle"));
report(`random games (${SHORTEST} to ${LONGEST} moves)`, results.filter((r) => r.source === "random"));
report("all games", results);
