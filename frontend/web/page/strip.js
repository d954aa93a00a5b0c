// The analysis strip above the board, drawn as every program draws it (strip_layout.h,
// mark_label.h): one mark per column over the board's column, told apart by shape and text as
// well as by colour, the distance to the game's end under the word where there is room, a frame
// around the hint. For screen readers each mark also has a label ("column 4: win in 7").
import { boardRect, redraw } from "./board.js";
import { rgb, vocabulary } from "./vocabulary.js";

const $ = (id) => document.getElementById(id);
let shown = { kinds: [], hint: -1, distances: [] };
let boxMemory = null;

function markBox(column, board) {
  if (!boxMemory) boxMemory = Module._malloc(3 * 4);
  Module._web_mark_box(column, board.x, board.width, boxMemory);
  const [x, y, size] = Module.HEAP32.subarray(boxMemory >> 2, (boxMemory >> 2) + 3);
  return { x, y, size };
}

// The core's label for the mark: its font size, then its lines.
function markLabel(kind, distance, size) {
  const [font, ...lines] = Module.UTF8ToString(Module._web_mark_label(kind, distance, size))
    .split("\n");
  return { font: Number(font), lines };
}

// What a screen reader says of a column's mark: "column 4: win in 7".
function spokenMark(column, kind, distance, hint) {
  const word = vocabulary.marks[kind].word;
  if (!word) return null;
  const spoken = { "?": "not decided yet" }[word] || word;
  const far = distance > 0 ? ` in ${distance}` : "";
  return `column ${column + 1}: ${spoken}${far}${column === hint ? ", the best move" : ""}`;
}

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

// The strip's height grows with the board's columns: the core gives it for the area the strip
// shares with the board, the same however often it is asked.
function stripHeight() {
  const play = $("play");
  return Module._web_strip_height_in_area(play.clientWidth, play.clientHeight);
}

function draw() {
  const { strip, marks } = vocabulary;
  const canvas = $("strip-canvas");
  if (!strip || $("strip").hidden) return;
  const width = $("strip").clientWidth;
  const height = stripHeight();
  const scale = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  if (canvas.style.height !== `${height}px`) {
    // The board area under it changes with it: the board is drawn again, and with it the strip.
    canvas.style.height = `${height}px`;
    redraw();
    return;
  }
  canvas.width = Math.round(width * scale);
  canvas.height = Math.round(height * scale);
  const context = canvas.getContext("2d");
  context.setTransform(scale, 0, 0, scale, 0, 0);
  context.fillStyle = rgb(strip.background);
  context.fillRect(0, 0, width, height);
  // The board lies at the same x in the board area as the strip spans the same width; the strip
  // sits on the board however far down the board is centred in its area.
  const board = boardRect();
  $("strip").style.transform = `translateY(${board.y}px)`;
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
    const distance = shown.distances[column] || 0;
    const label = markLabel(kind, distance, box.size);
    context.fillStyle = rgb(style.text);
    context.font = `bold ${label.font}px sans-serif`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    const top = box.y + box.size / 2 - ((label.lines.length - 1) * label.font) / 2;
    label.lines.forEach((line, i) => context.fillText(line, box.x + box.size / 2, top + i * label.font));
    const spoken = spokenMark(column, kind, distance, shown.hint);
    if (spoken) labels.push(spoken);
  });
  const list = $("strip-labels");
  const items = labels.map((label) => {
    const item = document.createElement("li");
    item.textContent = label;
    return item;
  });
  list.replaceChildren(...items);
}

export function showStrip(on) {
  $("strip").hidden = !on;
  redraw();
  draw();
}

// kinds: the Mark of each column; hint: the hinted column or -1; distances: each column's
// moves to the game's end, 0 where there is none.
export function showMarks(kinds, hint, distances) {
  shown = { kinds, hint, distances };
  draw();
}

export function startStrip() {
  window.addEventListener("brantic-board-drawn", draw);
}
