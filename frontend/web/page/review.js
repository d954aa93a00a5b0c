// The review panel (Review Game), laid out as every program lays it out (review_panel_layout.h):
// beside the board, or below it on a narrow or portrait game area; the graph of the game, one bar
// per move where the core puts it, mistakes and blunders marked with their symbol; the list of
// moves, one row each; the summaries and the first turning point. The list is a listbox whose
// rows read as the core's row_text, the row of the position shown selected; a click on a row or a
// bar, or Up, Down, Page Up, Page Down, Home and End in the list, steps the board there.
import { boardHeightFor } from "./board.js";
import { EVENT, post } from "./bridge.js";
import { rgb, vocabulary } from "./vocabulary.js";

const $ = (id) => document.getElementById(id);
const YELLOW = 1;

let review = { rows: [], shown: 0, yellowSummary: "", redSummary: "", firstTurningPoint: "" };
// The graph's width in CSS pixels at its last drawing, which a click on it is measured against.
let graphWidth = 0;
let barMemory = null;

// The keys the list takes, each to the row it steps to from row at; page: the rows in view.
const LIST_KEYS = {
  ArrowDown: (at) => at + 1,
  ArrowUp: (at) => at - 1,
  PageDown: (at, page) => at + page,
  PageUp: (at, page) => at - page,
  Home: () => 1,
  End: (at, page, count) => count,
};

const shownPanel = () => !$("review").hidden;

function step(moves) {
  if (moves !== review.shown) post(EVENT.reviewStep, moves);
}

// Every row's bar in a graph of this size (review_bar_box): x, y, width and height.
function bars(width, height) {
  const { rowFields } = vocabulary.review;
  const rows = review.rows;
  if (!barMemory) {
    const most = vocabulary.columns * vocabulary.rows;
    barMemory = { fields: Module._malloc(most * rowFields * 4), out: Module._malloc(most * 4 * 4) };
  }
  Module.HEAP32.set(rows.flatMap((row) => row.fields), barMemory.fields >> 2);
  Module._web_review_bars(barMemory.fields, rows.length, width, height, barMemory.out);
  const out = Module.HEAP32.subarray(barMemory.out >> 2, (barMemory.out >> 2) + 4 * rows.length);
  return rows.map((_, i) => {
    const [x, y, w, h] = out.subarray(4 * i, 4 * i + 4);
    return { x, y, width: w, height: h };
  });
}

// A mistake's or a blunder's symbol just beyond its bar's end, away from the middle line (on
// the mover's side where there is no bar), kept inside the graph.
function drawVerdictMark(context, row, bar, middle, width, height) {
  const mark = vocabulary.review.verdicts[row.verdict];
  if (row.waiting || !mark.onGraph) return;
  const size = 11;
  const upward = bar.height ? bar.y < middle : row.colour === YELLOW;
  const end = upward ? (bar.height ? bar.y : middle) - size - 1
    : (bar.height ? bar.y + bar.height : middle) + 1;
  const top = Math.max(0, Math.min(height - size, end));
  context.font = `bold ${size}px sans-serif`;
  context.textAlign = "center";
  context.textBaseline = "top";
  const half = context.measureText(mark.symbol).width / 2 + 1;
  const x = Math.max(half, Math.min(width - half, bar.x + bar.width / 2));
  // Outlined in the background's colour, so that it stays readable where it lies on a bar.
  context.lineWidth = 3;
  context.strokeStyle = rgb(vocabulary.review.background);
  context.strokeText(mark.symbol, x, top);
  context.fillStyle = rgb(mark.colour);
  context.fillText(mark.symbol, x, top);
}

function drawGraph() {
  const style = vocabulary.review;
  const canvas = $("review-graph");
  if (!style || !shownPanel()) return;
  const width = $("review").clientWidth;
  const height = style.graphHeight;
  const scale = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  canvas.width = Math.round(width * scale);
  canvas.height = Math.round(height * scale);
  graphWidth = width;
  const context = canvas.getContext("2d");
  context.setTransform(scale, 0, 0, scale, 0, 0);
  context.fillStyle = rgb(style.background);
  context.fillRect(0, 0, width, height);
  if (!review.rows.length) return;
  const boxes = bars(width, height);
  const middle = Math.floor(height / 2);
  // The position shown: its move's slot across the whole height.
  const shownBar = boxes[review.shown - 1];
  if (shownBar) {
    context.fillStyle = rgb(style.shownRow);
    context.fillRect(shownBar.x, 0, shownBar.width, height);
  }
  context.fillStyle = rgb(style.middleLine);
  context.fillRect(0, middle, width, 1);
  boxes.forEach((bar) => {
    if (!bar.height) return;
    context.fillStyle = rgb(bar.y < middle ? style.yellowBar : style.redBar);
    context.fillRect(bar.x, bar.y, bar.width, bar.height);
  });
  review.rows.forEach((row, i) => drawVerdictMark(context, row, boxes[i], middle, width, height));
}

function cell(name, text) {
  const span = document.createElement("span");
  span.className = `review-${name}`;
  span.textContent = text;
  return span;
}

// The row's cells as the core gives them (review_row_cells), the verdict's symbol and word in the
// verdict's colour; for screen readers, in their place, the core's words for the row (the row's
// name comes from its text, not from a label that would differ from what is seen).
function fillRow(option, row) {
  const { cells } = row;
  option.dataset.text = row.text;
  const spoken = document.createElement("span");
  spoken.className = "visually-hidden";
  spoken.textContent = row.text;
  const stone = document.createElement("span");
  stone.className = `review-stone ${row.colour === YELLOW ? "yellow" : "red"}`;
  const colour = cell("colour", cells.colour);
  colour.prepend(stone);
  const verdict = cell("verdict", row.waiting ? `${cells.verdict}...`
    : `${cells.symbol} ${cells.verdict}`);
  if (!row.waiting) verdict.style.color = rgb(vocabulary.review.verdicts[row.verdict].colour);
  const seen = [cell("number", cells.number), colour, cell("column", cells.column), verdict,
    cell("value", cells.value)];
  for (const span of seen) span.setAttribute("aria-hidden", "true");
  option.replaceChildren(spoken, ...seen);
}

function optionOf(row) {
  const option = document.createElement("div");
  option.setAttribute("role", "option");
  option.className = "review-row";
  option.id = `review-move-${row.number}`;
  option.dataset.number = row.number;
  return option;
}

// The row shown in view within the list, without scrolling the page around it.
function scrollToShown(list, option) {
  if (option.offsetTop < list.scrollTop) list.scrollTop = option.offsetTop;
  const bottom = option.offsetTop + option.offsetHeight;
  if (bottom > list.scrollTop + list.clientHeight) list.scrollTop = bottom - list.clientHeight;
}

// A row becoming known leaves the list where the person scrolled it; a step brings the row shown
// back into view, and so does the panel coming up.
function updateList(stepped) {
  const list = $("review-list");
  const options = [...list.children];
  review.rows.forEach((row, i) => {
    let option = options[i];
    if (!option) {
      option = optionOf(row);
      list.append(option);
    }
    if (option.dataset.text !== row.text) fillRow(option, row);
    option.setAttribute("aria-selected", String(row.number === review.shown));
  });
  for (const extra of options.slice(review.rows.length)) extra.remove();
  list.hidden = review.rows.length === 0;
  const shown = $(`review-move-${review.shown}`);
  if (shown) {
    list.setAttribute("aria-activedescendant", shown.id);
    if (stepped && shownPanel()) scrollToShown(list, shown);
  } else {
    list.removeAttribute("aria-activedescendant");
  }
}

function updateSummary() {
  $("review-yellow").textContent = review.yellowSummary;
  $("review-red").textContent = review.redSummary;
  $("review-turning").textContent = review.firstTurningPoint;
}

// Beside the board, or below it where the core says so (review_panel_below). Below it, the panel
// also takes the height the board cannot use at the game's width (a phone's), for more rows.
export function placeReview() {
  const style = vocabulary.review;
  if (!style || !shownPanel()) return;
  const game = $("game");
  const below = Module._web_review_panel_below(game.clientWidth, game.clientHeight) === 1;
  game.classList.toggle("review-below", below);
  const panel = $("review").style;
  panel.width = below ? "" : `${style.width}px`;
  const strip = $("strip").hidden ? 0 : $("strip").offsetHeight;
  const spare = game.clientHeight - strip - boardHeightFor(game.clientWidth);
  panel.height = below ? `${Math.max(style.height, spare)}px` : "";
}

function onListKey(event) {
  const to = LIST_KEYS[event.key];
  if (!to || event.ctrlKey || event.altKey || event.metaKey || !review.rows.length) return;
  // The list's own keys go no further: Home and End are not the game's here.
  event.preventDefault();
  event.stopPropagation();
  const list = $("review-list");
  const page = Math.max(1, Math.floor(list.clientHeight / list.firstElementChild.offsetHeight) - 1);
  const count = review.rows.length;
  step(Math.min(count, Math.max(1, to(review.shown, page, count))));
}

function onListClick(event) {
  const option = event.target.closest?.("[role=option]");
  if (option) step(Number(option.dataset.number));
}

function onGraphClick(event) {
  const x = Math.floor(event.clientX - $("review-graph").getBoundingClientRect().left);
  const index = Module._web_review_bar_at(x, review.rows.length, graphWidth);
  if (index >= 0) step(index + 1);
}

// The core's look, once the program has given it.
export function takeReviewLook() {
  const style = vocabulary.review;
  const panel = $("review").style;
  panel.setProperty("--review-background", rgb(style.background));
  panel.setProperty("--review-text", rgb(style.text));
  panel.setProperty("--review-shown-row", rgb(style.shownRow));
  panel.setProperty("--review-yellow", rgb(style.yellowBar));
  panel.setProperty("--review-red", rgb(style.redBar));
  panel.setProperty("--review-row-height", `${style.rowHeight}px`);
}

export function showReviewPanel(on) {
  $("review").hidden = !on;
  if (!on) $("game").classList.remove("review-below");
  placeReview();
  drawGraph();
  updateList(true);
}

export function showReview(given) {
  const stepped = given.shown !== review.shown;
  review = given;
  updateList(stepped);
  updateSummary();
  drawGraph();
}

export function startReview() {
  new ResizeObserver(placeReview).observe($("game"));
  new ResizeObserver(drawGraph).observe($("review"));
  $("review-list").addEventListener("keydown", onListKey);
  $("review-list").addEventListener("click", onListClick);
  $("review-graph").addEventListener("click", onGraphClick);
}
