// The bridge to the program: what the page posts to the game's window thread, which runs in
// WebAssembly on a worker and calls BranticPage (page.js) on this thread.

import { vocabulary } from "./vocabulary.js";

// The kinds of event (page_events.h), by name: EVENT.command and so on.
export const EVENT = new Proxy({}, { get: (_, name) => vocabulary.events?.[name] });

let running = false;

export const isRunning = () => running;

export function setRunning(value) {
  running = value;
}

export function post(kind, a = 0, b = 0, text = null) {
  if (!running || kind === undefined) return;
  const pointer = text === null ? 0 : Module.allocateUTF8(text);
  Module._web_post_event(kind, a, b, pointer);
}

export const reply = (code, text = null) => post(EVENT.reply, code, 0, text);
export const postCommand = (command) => post(EVENT.command, command);
