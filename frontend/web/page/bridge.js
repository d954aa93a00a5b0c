// The bridge to the program: what the page posts to the game's window thread, which runs in
// WebAssembly on a worker and calls BranticPage (page.js) on this thread.

// Shared with page_events.h.
export const EVENT = {
  command: 1, click: 2, drop: 3, reply: 4, openMoves: 6, restoreOptions: 7,
};

let running = false;

export const isRunning = () => running;

export function setRunning(value) {
  running = value;
}

export function post(kind, a = 0, b = 0, text = null) {
  if (!running) return;
  const pointer = text === null ? 0 : Module.allocateUTF8(text);
  Module._web_post_event(kind, a, b, pointer);
}

export const reply = (code, text = null) => post(EVENT.reply, code, 0, text);
export const postCommand = (command) => post(EVENT.command, command);
