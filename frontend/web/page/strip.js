// The analysis strip above the board, drawn as every program draws it (strip_layout.h): one mark
// per column over the board's column, told apart by shape and text as well as by colour, a frame
// around the hint, the depth below while a column is undecided. For screen readers each mark
// also has a label ("column 4: win").
import { boardRect, redraw } from "./board.js";
import { rgb, vocabulary } from "./vocabulary.js";

const $ = (id) => document.getElementById(id);
let shown = { kinds: [], hint: -1, depth: "" };
let boxMemory = null;

function markBox(column, board) {
  if (!boxMemory) boxMemory = Module._malloc(3 * 4);
  Module._web_mark_box(column, board.x, board.width, boxMemory);
  const [x, y, size] = Module.HEAP32.subarray(boxMemory >> 2, (boxMemory >> 2) + 3);
  return { x, y, size };
}

const markText = (kind, size) => Module.UTF8ToString(Module._web_mark_text(kind, size));

function drawShape(context, { x, y, size }, style) {
  const { strip } = vocabulary;
  context.fillStyle = rgb(style.fill);
  context.beginPath();
  switch (style.shape) {
    case "disc":
      context.arc(x + size / 2, y + size / 2, size / 2, 0, 2 * Math.PI);
      context.fill();
      break;
    case "square":
      context.fillRect(x, y, size, size);
      break;
    case "diamond":
      context.moveTo(x + size / 2, y);
      context.lineTo(x + size, y + size / 2);
      context.lineTo(x + size / 2, y + size);
      context.lineTo(x, y + size / 2);
      context.closePath();
      context.fill();
      break;
    case "ring":
      context.strokeStyle = rgb(style.fill);
      context.lineWidth = strip.ringWidth;
      context.arc(x + size / 2, y + size / 2, size / 2 - 1, 0, 2 * Math.PI);
      context.stroke();
      break;
    default:
      break;
  }
}

function draw() {
  const { strip, marks } = vocabulary;
  const canvas = $("strip-canvas");
  if (!strip || $("strip").hidden) return;
  const width = $("strip").clientWidth;
  const scale = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${strip.height}px`;
  canvas.width = Math.round(width * scale);
  canvas.height = Math.round(strip.height * scale);
  const context = canvas.getContext("2d");
  context.setTransform(scale, 0, 0, scale, 0, 0);
  context.fillStyle = rgb(strip.background);
  context.fillRect(0, 0, width, strip.height);
  // The board lies at the same x in the board area as the strip spans the same width.
  const board = boardRect();
  const labels = [];
  shown.kinds.forEach((kind, column) => {
    const box = markBox(column, board);
    const style = marks[kind];
    drawShape(context, box, style);
    if (column === shown.hint) {
      context.strokeStyle = rgb(strip.hintFrame);
      context.lineWidth = strip.hintWidth;
      const gap = strip.hintGap;
      context.strokeRect(box.x - gap, box.y - gap, box.size + 2 * gap, box.size + 2 * gap);
    }
    const text = markText(kind, box.size);
    context.fillStyle = rgb(style.text);
    context.font = `bold ${box.size >= strip.wordMinSize ? 11 : 12}px sans-serif`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    context.fillText(text, box.x + box.size / 2, box.y + box.size / 2);
    const word = markText(kind, strip.wordMinSize);
    if (word) labels.push(`column ${column + 1}: ${word}`);
  });
  context.font = "10px sans-serif";
  context.fillStyle = rgb(strip.depthText);
  context.textAlign = "center";
  context.fillText(shown.depth, width / 2, (strip.depthTop + strip.height) / 2);
  const list = $("strip-labels");
  const items = labels.map((label) => {
    const item = document.createElement("li");
    item.textContent = label;
    return item;
  });
  list.replaceChildren(...items);
  $("strip-depth").textContent = shown.depth;
}

export function showStrip(on) {
  $("strip").hidden = !on;
  redraw();
  draw();
}

// kinds: the Mark of each column; hint: the hinted column or -1; depth: the core's depth_text.
export function showMarks(kinds, hint, depth) {
  shown = { kinds, hint, depth };
  draw();
}

export function startStrip() {
  window.addEventListener("brantic-board-drawn", draw);
}
