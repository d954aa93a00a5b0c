// The window's vocabulary as the desktop programs have it: command ids, menus, keys, the
// toolbar's pictures and the strip's marks.

// Shared with command_ids.h.
export const CMD = {
  newGame: 101, quit: 102, beginner: 105, intermediate: 106, expert: 107, play: 108, help: 109,
  about: 110, master: 111, spareOption: 115, back: 11845, forward: 11846, homepage: 11847,
  tutorial: 11848, values: 11849, load: 11850, save: 11851, twoPlayers: 11852, infinite: 11853,
  searchWin: 11854, randomize: 11855, smart: 12000, average: 12001, dumb: 12002,
  showAnalysis: 12100, firstColumn: 12101,
};

// The page's own commands, which never reach the program.
export const PAGE_COMMAND = { copyLink: "copy-link" };

// The same menus as the Windows program; "&" marks the underlined letter, "\t" the key, and the
// kind is plain, check or radio (one of a group).
export const MENUS = [
  ["File", [["Save Game", CMD.save], ["Load Game", CMD.load],
    ["Copy Link", PAGE_COMMAND.copyLink], ["&Quit", CMD.quit]]],
  ["Command", [["&New Game", CMD.newGame], ["Back \t<-", CMD.back],
    ["Forward\t->", CMD.forward], ["&Play", CMD.play]]],
  ["Options", [
    ["Levels", [["Beginner", CMD.beginner, "radio"], ["Intermediate", CMD.intermediate, "radio"],
      ["Expert", CMD.expert, "radio"], ["Master", CMD.master, "radio"],
      ["Infinite", CMD.infinite, "radio"], ["Game Theoretic Values", CMD.values, "radio"],
      ["Search Win", CMD.searchWin, "radio"]]],
    ["Evaluation", [["Smart", CMD.smart, "radio"], ["Average", CMD.average, "radio"],
      ["Dumb", CMD.dumb, "radio"]]],
    ["2 Players", CMD.twoPlayers, "check"], ["Randomize", CMD.randomize, "check"],
    ["Show Analysis\tV", CMD.showAnalysis, "check"]]],
  ["Help", [["&Help", CMD.help], ["Brantic Homepage", CMD.homepage],
    ["Brantic Tutorial", CMD.tutorial], ["&About", CMD.about]]],
];

// The accelerators, by the letter a key gives (event.key) or the key's name; Shift, Ctrl and
// Alt are not looked at.
export const KEYS = {
  n: CMD.newGame, q: CMD.quit, p: CMD.play, h: CMD.help, a: CMD.about, b: CMD.spareOption,
  v: CMD.showAnalysis, ArrowLeft: CMD.back, ArrowRight: CMD.forward,
};
// Keys 1 to 7 drop a stone in that column.
for (let column = 0; column < 7; ++column) KEYS[String(column + 1)] = CMD.firstColumn + column;

// The pictures of the core's toolbar tags (toolbar.h, in order): the system's standard images
// drawn here, or images of the program's strip; null for the separator.
const STOCK = {
  newGame: '<path d="M3 1h7l4 4v10H3z" fill="#fff" stroke="#000"/><path d="M10 1v4h4" fill="none" stroke="#000"/>',
  save: '<path d="M1.5 1.5h13v13h-13z" fill="#2a52be" stroke="#000"/><path d="M4 2h8v5H4z" fill="#fff"/><path d="M5 10h6v4H5z" fill="#c0c0c0"/>',
  open: '<path d="M1 4h5l1 1h6v9H1z" fill="#e8c35a" stroke="#000"/><path d="M3 8h12l-2 6H1z" fill="#f6dc8a" stroke="#000"/>',
  undo: '<path d="M6 3 2 7l4 4V8.5h4a3 3 0 0 1 0 6H7v-2h3a1 1 0 0 0 0-2H6z" fill="#1f6fd0" stroke="#000" stroke-width=".6"/>',
  redo: '<path d="M10 3l4 4-4 4V8.5H6a3 3 0 0 0 0 6h3v-2H6a1 1 0 0 1 0-2h4z" fill="#1f6fd0" stroke="#000" stroke-width=".6"/>',
};
export const TOOLBAR_PICTURES = [
  { stock: STOCK.newGame }, { stock: STOCK.save }, { stock: STOCK.open }, { stock: STOCK.undo },
  { stock: STOCK.redo }, { strip: 2 }, { strip: 3 }, { strip: 4 }, { strip: 6 }, { strip: 1 },
  null,
];
// The toolbar strip's backdrop, shown transparent.
export const STRIP_BACKDROP = [192, 192, 192];

// The marks of column_marks.h (none, win, draw, loss, undecided, full): class, shape and word.
export const MARKS = [null, ["win", "\u25cf", "win"], ["draw", "\u25a0", "draw"],
  ["loss", "\u25c6", "loss"], ["undecided", "\u25cb", "?"], null];

export const COLUMNS = 7;
export const ROWS = 6;
