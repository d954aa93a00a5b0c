// The browser program's figures (a benchmark, no pass or fail):
//   taskset -c 1 node figures.mjs BUILD_DIR NATIVE_CLI
// Pinning node pins the Chromium it starts and the native bench as well, so both benches run on
// the same core, alternating. Prints the bench rates and their ratio, the time from Play to the
// engine's move during a search without a time limit, the longest gap in the page's main thread
// while the engine searches, the processor time the browser spends on a game that waits for its
// player, the site's size and the time from navigation to the first board.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { benchSummary, runBenchPage } from "./bench_page.mjs";
import { ENGINE_TIMEOUT, Game, launchBrowser, sleep, startServer, stones, waitFor } from "./harness.mjs";

const ROUNDS = 2;
const ABORTS = 5;
const LOADS = 3;
const START_QUIET_MS = 3000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function siteFiles(folder) {
  return readdirSync(folder).flatMap((name) => {
    const file = path.join(folder, name);
    return statSync(file).isDirectory() ? siteFiles(file) : [file];
  });
}

async function benchRatio(browser, url, cli) {
  const rates = { native: [], web: [] };
  // The native bench writes its search log where it runs: somewhere that goes away.
  const logFolder = mkdtempSync(path.join(os.tmpdir(), "brantic-bench-"));
  for (let round = 0; round < ROUNDS; ++round) {
    const native =
        execFileSync(path.resolve(cli), ["bench"], { encoding: "utf8", cwd: logFolder });
    rates.native.push(benchSummary(native).rate);
    rates.web.push(benchSummary(await runBenchPage(browser.context, url)).rate);
  }
  rmSync(logFolder, { recursive: true, force: true });
  const best = (list) => Math.max(...list);
  console.log(`bench native ${rates.native.join(", ")} nodes/s; browser ${rates.web.join(", ")} ` +
              `nodes/s; ratio of the best ${(best(rates.web) / best(rates.native)).toFixed(2)}`);
}

// Starts a search without a time limit and presses Play after a second: the time from the key
// to the board with the engine's stone, both taken in the page.
async function abortLatency(game) {
  await game.key("n");
  await game.waitForBoard("the empty board", (b) => stones(b) === 0);
  await game.clickColumn(3);
  await waitFor("the search", ENGINE_TIMEOUT, async () => (await game.status()).startsWith("depth"));
  await sleep(1000);
  await game.page.evaluate(() => {
    window.figures = {};
    document.addEventListener("keydown", () => { window.figures.key = performance.now(); },
                              { capture: true, once: true });
    const draw = BranticPage.drawBoard;
    BranticPage.drawBoard = (cells) => {
      if (window.figures.key && !window.figures.drawn) window.figures.drawn = performance.now();
      draw(cells);
    };
  });
  await game.key("p");
  await game.waitForBoard("the engine's move", (b) => stones(b) === 2, 10000);
  return game.page.evaluate(() => window.figures.drawn - window.figures.key);
}

// The longest gap between 4 ms timer ticks on the main thread, less the tick, while the engine
// thinks for five seconds at Infinite.
async function longestTask(game) {
  await game.key("n");
  await game.waitForBoard("the empty board", (b) => stones(b) === 0);
  await game.clickColumn(3);
  await game.page.evaluate(() => {
    window.gaps = { last: performance.now(), longest: 0 };
    window.gaps.timer = setInterval(() => {
      const now = performance.now();
      window.gaps.longest = Math.max(window.gaps.longest, now - window.gaps.last - 4);
      window.gaps.last = now;
    }, 4);
  });
  await sleep(5000);
  const longest = await game.page.evaluate(() => {
    clearInterval(window.gaps.timer);
    return window.gaps.longest;
  });
  await game.key("p");
  return longest;
}

// User and system time, in clock ticks, of every process this one started (the browser and
// its helpers) and of none that others run.
function browserTicks() {
  const processes = new Map();
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      processes.set(Number(pid), { parent: Number(fields[1]),
                                   ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // gone meanwhile
    }
  }
  const ours = (pid) => {
    for (let at = pid; at > 1; at = processes.get(at)?.parent ?? 0) {
      if (at === process.pid) return true;
    }
    return false;
  };
  let ticks = 0;
  for (const [pid, { ticks: used }] of processes) if (pid !== process.pid && ours(pid)) ticks += used;
  return ticks;
}

// Until the browser has used no more than 2 clock ticks in each of two half seconds running, or
// for 15 s at most.
async function browserAtRest() {
  let last = browserTicks();
  for (let quiet = 0, waited = 0; quiet < 2 && waited < 15000; waited += 500) {
    await sleep(500);
    const now = browserTicks();
    quiet = now - last <= 2 ? quiet + 1 : 0;
    last = now;
  }
}

// While the game waits for its player nothing should run: the share of one core the browser
// takes over ten seconds, with the strip's analysis finished.
async function idleLoad(game) {
  await game.key("n");
  await game.waitForBoard("the empty board", (b) => stones(b) === 0);
  await sleep(2000);
  const before = browserTicks();
  await sleep(10000);
  return (browserTicks() - before) / 100 / 10;
}

// The page notes the time of its first board itself. The harness asks for it only once the start
// is surely over: its first question puts the harness's own script into the page, on the thread
// the start needs, which a player's page never has.
async function firstBoard(context, url) {
  const page = context.pages()[0] || (await context.newPage());
  await page.goto(url);
  await sleep(START_QUIET_MS);
  await new Game(page).waitForStart();
  return page.evaluate(() => BranticPage.firstBoardAt);
}

const [buildDir, cli] = process.argv.slice(2);
const server = await startServer(path.resolve(buildDir));
const url = `${server.url}site/index.html`;

const files = siteFiles(path.join(buildDir, "site"));
const total = files.reduce((sum, file) => sum + statSync(file).size, 0);
const gzipped = files.reduce((sum, file) => sum + gzipSync(readFileSync(file), { level: 9 }).length, 0);
console.log(`site ${files.length} files, ${(total / 1024).toFixed(0)} KiB, gzipped ` +
            `${(gzipped / 1024).toFixed(0)} KiB`);

// A browser just started spends a few seconds of processor on its own start (its interface's
// pages among them): the first board of a fresh profile is timed both then and once the browser
// has come to rest.
for (const [when, rest] of [["the browser just started", false], ["the browser at rest", true]]) {
  const firstBoards = [];
  for (let load = 0; load < LOADS; ++load) {
    const browser = await launchBrowser();
    if (rest) await browserAtRest();
    firstBoards.push(await firstBoard(browser.context, url));
    await browser.close();
  }
  console.log(`navigation to the first board, ${when}: ` +
              `${firstBoards.map((t) => t.toFixed(0)).join(", ")} ms`);
}

{
  const browser = await launchBrowser();
  const game = await Game.open(browser.context, url);
  await game.menu("Options", "Levels", "Infinite");
  const latencies = [];
  for (let i = 0; i < ABORTS; ++i) latencies.push(await abortLatency(game));
  console.log(`Play to the engine's move: median ${median(latencies).toFixed(1)} ms, longest ` +
              `${Math.max(...latencies).toFixed(1)} ms`);
  console.log(`longest main-thread gap while the engine searches ${(await longestTask(game)).toFixed(1)} ms`);
  await sleep(1000);
  console.log(`browser processor use while the game waits: ${(100 * await idleLoad(game)).toFixed(1)} % of a core`);
  await benchRatio(browser, `${server.url}bench/index.html`, cli);
  await browser.close();
}
server.stop();
