// The positions and games the browser's benchmarks measure, the native benchmarks' own
// (bench/bench_games.h): the lines of the oracle sets, and random legal games drawn as the C++
// library draws them.
import { readFileSync } from "node:fs";
import path from "node:path";
import { ROOT } from "./harness.mjs";

const COLUMNS = 7;
const ROWS = 6;

// Every position line of the oracle sets in tests/data/oracle, in file order: its moves and the
// score of each column.
export function oracleLines() {
  const folder = path.join(ROOT, "tests/data/oracle");
  return ["solved-positions.txt", "solved-quiet-positions.txt"].flatMap((name) =>
    readFileSync(path.join(folder, name), "utf8").split("\n")
      .filter((line) => line && !line.startsWith("#"))
      .map((line) => {
        const [moves, ...scores] = line.split(" ");
        return { moves, scores: scores.map(Number) };
      }));
}

// std::mt19937 as the C++ library has it.
export function mersenneTwister(seed) {
  const state = new Uint32Array(624);
  state[0] = seed >>> 0;
  for (let i = 1; i < 624; ++i) {
    const previous = state[i - 1] ^ (state[i - 1] >>> 30);
    state[i] = (Math.imul(1812433253, previous) + i) >>> 0;
  }
  let index = 624;
  return () => {
    if (index === 624) {
      for (let i = 0; i < 624; ++i) {
        const y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7fffffff);
        state[i] = state[(i + 397) % 624] ^ (y >>> 1) ^ (y & 1 ? 0x9908b0df : 0);
      }
      index = 0;
    }
    let y = state[index++];
    y ^= y >>> 11;
    y ^= (y << 7) & 0x9d2c5680;
    y ^= (y << 15) & 0xefc60000;
    y ^= y >>> 18;
    return y >>> 0;
  };
}

// std::uniform_int_distribution<int>(0, range - 1) over a 32-bit generator, as libstdc++ draws
// it (Lemire's method), so that the games are the native benches'.
export function below(range, next) {
  let product = next() * range;
  let low = product % 2 ** 32;
  if (low < range) {
    const threshold = (2 ** 32 - range) % range;
    while (low < threshold) {
      product = next() * range;
      low = product % 2 ** 32;
    }
  }
  return Math.floor(product / 2 ** 32);
}

function makesFour(grid, column, row) {
  const colour = grid[column][row];
  const at = (c, r) => (c >= 0 && c < COLUMNS && r >= 0 && r < ROWS ? grid[c][r] : 0);
  for (const [dc, dr] of [[1, 0], [0, 1], [1, 1], [1, -1]]) {
    let run = 1;
    for (const sign of [1, -1]) {
      for (let k = 1; at(column + sign * k * dc, row + sign * k * dr) === colour; ++k) ++run;
    }
    if (run >= 4) return true;
  }
  return false;
}

// Random legal moves, count of them, drawn as the native benches draw them: a game whose four
// comes early is drawn again; the last move may make four only when lastMayWin.
export function randomGame(count, next, lastMayWin) {
  for (;;) {
    const grid = Array.from({ length: COLUMNS }, () => []);
    let moves = "";
    let over = false;
    while (moves.length < count && !over) {
      const column = below(COLUMNS, next);
      if (grid[column].length === ROWS) continue;
      grid[column].push(moves.length % 2 ? 2 : 1);
      over = makesFour(grid, column, grid[column].length - 1);
      moves += String(column + 1);
    }
    if (moves.length === count && (lastMayWin || !over)) return moves;
  }
}
