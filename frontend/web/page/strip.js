// The analysis strip above the board: one mark per column, centred on it, told apart by shape,
// word and colour, each with a label for screen readers ("column 4: win").
import { MARKS } from "./vocabulary.js";
import { shownWidth } from "./board.js";
import { redraw } from "./board.js";

const $ = (id) => document.getElementById(id);

export function showStrip(shown) {
  $("strip").hidden = !shown;
  redraw();
}

// kinds: the Mark of each column; hint: the hinted column, or -1 until every column is decided.
export function showMarks(kinds, hint) {
  const columns = document.createElement("div");
  columns.className = "columns";
  columns.setAttribute("role", "list");
  columns.style.width = `${shownWidth()}px`;
  kinds.forEach((kind, column) => {
    const box = document.createElement("div");
    box.className = "mark";
    box.setAttribute("role", "listitem");
    const mark = MARKS[kind];
    if (mark) {
      const [name, shape, word] = mark;
      box.classList.add(name);
      if (column === hint) box.classList.add("hint");
      const glyph = document.createElement("span");
      glyph.className = "shape";
      glyph.textContent = shape;
      glyph.setAttribute("aria-hidden", "true");
      const text = document.createElement("span");
      text.textContent = word;
      text.setAttribute("aria-hidden", "true");
      const label = document.createElement("span");
      label.className = "visually-hidden";
      label.textContent = `column ${column + 1}: ${name}`;
      box.append(glyph, text, label);
    }
    columns.append(box);
  });
  $("strip").replaceChildren(columns);
}
