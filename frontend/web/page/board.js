// The board: the background and the stones painted on a canvas by the core's stone layout, and
// for screen readers a grid of the same cells, one label each.
import { EVENT, isRunning, post } from "./bridge.js";
import { rgb, vocabulary } from "./vocabulary.js";

const COLOUR_NAMES = { 1: "yellow", [-1]: "red", 0: "empty" };

// The source squares of the images, from the program at start (board_geometry.h).
const geometry = { background: 0, stone: 0 };
const images = { background: null, yellow: null, red: null };
let cells = [];
// Where the core's layout put the board (board_rect) in the board area at the last redraw.
let board = { x: 0, y: 0, width: 0, height: 0 };
let firstBoardAt = null;
let layoutMemory = null;
// An area height no board reaches.
const UNBOUNDED = 1 << 20;

const $ = (id) => document.getElementById(id);
export const firstBoard = () => firstBoardAt;
export const boardRect = () => ({ ...board });

export function loadBoardImages() {
  const load = (name) => {
    const image = new Image();
    image.src = `bmp/${name}`;
    return image.decode().then(() => image, () => null);
  };
  // The stones come cut out of their square, transparent around them.
  return Promise.all(["background.png", "yellowstone.png", "redstone.png"].map(load))
    .then(([background, yellow, red]) => {
      Object.assign(images, { background, yellow, red });
      redraw();
    });
}

export function setImageSizes(background, stone) {
  Object.assign(geometry, { background, stone });
  redraw();
}

// The core's layout (board_geometry.h, stone_layout.h) of an area of this size: the board, the
// background picture and the stones.
function layout(width, height) {
  if (!cells.length) return null;
  if (!layoutMemory) {
    layoutMemory = { cells: Module._malloc(cells.length * 4),
                     out: Module._malloc((8 + 4 * cells.length) * 4) };
  }
  Module.HEAP32.set(cells, layoutMemory.cells >> 2);
  const count = Module._web_board_layout(layoutMemory.cells, width, height, layoutMemory.out);
  const out = Module.HEAP32.subarray(layoutMemory.out >> 2, (layoutMemory.out >> 2) + 8 + 4 * count);
  const rect = (at) => ({ x: out[at], y: out[at + 1], width: out[at + 2], height: out[at + 3] });
  const stones = [];
  for (let i = 0; i < count; ++i) {
    const [x, y, size, colour] = out.subarray(8 + 4 * i, 12 + 4 * i);
    stones.push({ x, y, size, colour });
  }
  return { board: rect(0), picture: rect(4), stones };
}

// The height a board area this wide needs for the largest board it holds, the background's foot
// with it: more height only leaves room above and below.
export function boardHeightFor(width) {
  const placed = layout(width, UNBOUNDED);
  return placed ? placed.picture.height : 0;
}

// The board centred in its area, dark grey around it; the background's foot falls below the
// rows, cut at the area's edge where there is no room.
export function redraw() {
  const canvas = $("board");
  const area = $("board-area");
  const width = area.clientWidth;
  const height = area.clientHeight;
  const scale = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  // A canvas given its size again, even the same, makes its pixels anew.
  const pixels = [Math.round(width * scale), Math.round(height * scale)];
  if (canvas.width !== pixels[0] || canvas.height !== pixels[1]) [canvas.width, canvas.height] = pixels;
  const context = canvas.getContext("2d");
  context.setTransform(scale, 0, 0, scale, 0, 0);
  if (!vocabulary.strip) return;
  context.fillStyle = rgb(vocabulary.strip.background);
  context.fillRect(0, 0, width, height);
  const placed = isRunning() ? layout(width, height) : null;
  if (!placed) return;
  board = placed.board;
  const grid = $("cells");
  Object.assign(grid.style, { left: `${board.x}px`, top: `${board.y}px`,
                              width: `${board.width}px`, height: `${board.height}px` });
  context.imageSmoothingQuality = "high";
  if (images.background) {
    const { x, y, width: w, height: h } = placed.picture;
    context.drawImage(images.background, 0, 0, geometry.background, geometry.background, x, y, w, h);
  }
  for (const { x, y, size, colour } of placed.stones) {
    const stone = colour === 1 ? images.yellow : images.red;
    if (stone && geometry.stone) {
      context.drawImage(stone, 0, 0, geometry.stone, geometry.stone, x, y, size, size);
    }
  }
  window.dispatchEvent(new Event("brantic-board-drawn"));
  if (images.background && geometry.background && firstBoardAt === null) {
    firstBoardAt = performance.now();
  }
}

// Rows top to bottom, as they are seen; each cell "column 4, row 1: yellow", rows counted from
// the bottom as the stones fall.
function buildCells() {
  const { columns: COLUMNS, rows: ROWS } = vocabulary;
  const grid = $("cells");
  grid.replaceChildren();
  for (let row = ROWS - 1; row >= 0; --row) {
    const line = document.createElement("div");
    line.setAttribute("role", "row");
    for (let column = 0; column < COLUMNS; ++column) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "gridcell");
      cell.dataset.cell = column * ROWS + row;
      line.append(cell);
    }
    grid.append(line);
  }
  labelCells();
}

function labelCells() {
  const ROWS = vocabulary.rows;
  for (const cell of document.querySelectorAll("#cells [role=gridcell]")) {
    const index = Number(cell.dataset.cell);
    const column = Math.floor(index / ROWS) + 1;
    const row = (index % ROWS) + 1;
    cell.textContent = `column ${column}, row ${row}: ${COLOUR_NAMES[cells[index] ?? 0]}`;
  }
}

export function drawBoard(newCells) {
  cells = Array.from(newCells);
  labelCells();
  redraw();
}

// As the desktop programs do: x within the board's rectangle and the board's width.
function onBoardPress(event) {
  if (event.button !== 0) return;
  const rect = $("board").getBoundingClientRect();
  post(EVENT.click, Math.floor(event.clientX - rect.left) - board.x, board.width);
}

// Once the program has given the board's size in cells.
export function buildBoard() {
  cells = new Array(vocabulary.columns * vocabulary.rows).fill(0);
  buildCells();
}

export function startBoard() {
  loadBoardImages();
  $("board").addEventListener("pointerdown", onBoardPress);
  new ResizeObserver(redraw).observe($("board-area"));
}
