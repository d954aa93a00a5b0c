// The board: the background and the stones painted on a canvas by the core's stone layout, and
// for screen readers a grid of the same cells, one label each.
import { EVENT, isRunning, post } from "./bridge.js";
import { COLUMNS, ROWS } from "./vocabulary.js";

const DARK_GREY = "rgb(64, 64, 64)";
const COLOUR_NAMES = { 1: "yellow", [-1]: "red", 0: "empty" };

// The program gives the geometry at start (board_geometry.h).
const geometry = { background: 0, stone: 0, foot: 0 };
const images = { background: null, yellow: null, red: null };
let stoneImages = {};
let cells = new Array(COLUMNS * ROWS).fill(0);
let boardWidth = 0;
let firstBoardAt = null;
let layoutMemory = null;

const $ = (id) => document.getElementById(id);
export const firstBoard = () => firstBoardAt;
export const shownWidth = () => boardWidth;

// The stone with the mask as its opacity: black on the stone, white around it.
function sprite(stone, mask) {
  const size = geometry.stone;
  const canvas = document.createElement("canvas");
  canvas.width = canvas.height = size;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(mask, 0, 0, size, size, 0, 0, size, size);
  const cover = context.getImageData(0, 0, size, size).data;
  context.drawImage(stone, 0, 0, size, size, 0, 0, size, size);
  const colours = context.getImageData(0, 0, size, size);
  for (let i = 0; i < cover.length; i += 4) {
    const grey = (cover[i] * 11 + cover[i + 1] * 16 + cover[i + 2] * 5) >> 5;
    colours.data[i + 3] = 255 - grey;
  }
  context.putImageData(colours, 0, 0);
  return canvas;
}

export function loadBoardImages() {
  const load = (name) => {
    const image = new Image();
    image.src = `bmp/${name}`;
    return image.decode().then(() => image, () => null);
  };
  return Promise.all(["background.png", "yellowstone.bmp", "redstone.bmp", "stonemask.bmp"]
    .map(load))
    .then(([background, yellow, red, mask]) => {
      images.background = background;
      stoneImages = { yellow, red, mask };
      makeSprites();
    });
}

// Once both the stone images and their geometry are there.
function makeSprites() {
  const { yellow, red, mask } = stoneImages;
  if (mask && geometry.stone) {
    images.yellow = yellow && sprite(yellow, mask);
    images.red = red && sprite(red, mask);
  }
  redraw();
}

export function setBoardGeometry(background, stone, foot) {
  Object.assign(geometry, { background, stone, foot });
  makeSprites();
}

// The largest 7 : 6 board, with the background's foot below it, in the board area.
function boardSize() {
  const area = $("board-area");
  const height = Math.max(0, area.clientHeight - geometry.foot);
  let width = Math.floor(height * COLUMNS / ROWS);
  if (width > area.clientWidth) width = area.clientWidth;
  return { width, height: Math.floor(width * ROWS / COLUMNS) };
}

export function redraw() {
  const canvas = $("board");
  const { width, height } = boardSize();
  const scale = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height + geometry.foot}px`;
  canvas.width = Math.round(width * scale);
  canvas.height = Math.round((height + geometry.foot) * scale);
  boardWidth = width;
  const cellsGrid = $("cells");
  cellsGrid.style.width = `${width}px`;
  cellsGrid.style.height = `${height}px`;
  $("strip").firstElementChild?.style.setProperty("width", `${width}px`);
  const context = canvas.getContext("2d");
  context.setTransform(scale, 0, 0, scale, 0, 0);
  context.imageSmoothingQuality = "high";
  context.fillStyle = DARK_GREY;
  context.fillRect(0, 0, width, height + geometry.foot);
  if (images.background) {
    context.drawImage(images.background, 0, 0, geometry.background, geometry.background,
                      0, 0, width, height + geometry.foot);
  }
  for (const { x, y, size, colour } of placeStones(width, height + geometry.foot)) {
    const stone = colour === 1 ? images.yellow : images.red;
    if (stone) context.drawImage(stone, x, y, size, size);
  }
  if (images.background && geometry.background && isRunning() && firstBoardAt === null) {
    firstBoardAt = performance.now();
  }
}

// The core's stone layout (stone_layout.h) for the cells in a board area of this size.
function placeStones(width, height) {
  if (!isRunning() || !cells.some((v) => v !== 0)) return [];
  if (!layoutMemory) {
    layoutMemory = { cells: Module._malloc(cells.length * 4), out: Module._malloc(cells.length * 16) };
  }
  Module.HEAP32.set(cells, layoutMemory.cells >> 2);
  const count = Module._web_place_stones(layoutMemory.cells, width, height, geometry.foot,
                                         layoutMemory.out);
  const placed = [];
  for (let i = 0; i < count; ++i) {
    const at = (layoutMemory.out >> 2) + 4 * i;
    const [x, y, size, colour] = Module.HEAP32.subarray(at, at + 4);
    placed.push({ x, y, size, colour });
  }
  return placed;
}

// Rows top to bottom, as they are seen; each cell "column 4, row 1: yellow", rows counted from
// the bottom as the stones fall.
function buildCells() {
  const grid = $("cells");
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
  for (const cell of document.querySelectorAll("#cells [role=gridcell]")) {
    const index = Number(cell.dataset.cell);
    const column = Math.floor(index / ROWS) + 1;
    const row = (index % ROWS) + 1;
    cell.textContent = `column ${column}, row ${row}: ${COLOUR_NAMES[cells[index]]}`;
  }
}

export function drawBoard(newCells) {
  cells = Array.from(newCells);
  labelCells();
  redraw();
}

function onBoardPress(event) {
  if (event.button !== 0) return;
  const rect = $("board").getBoundingClientRect();
  post(EVENT.click, Math.floor(event.clientX - rect.left), boardWidth);
}

export function startBoard() {
  buildCells();
  loadBoardImages();
  $("board").addEventListener("pointerdown", onBoardPress);
  new ResizeObserver(redraw).observe($("board-area"));
}
