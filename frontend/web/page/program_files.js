// The program's files, fetched as soon as its script has run, while it compiles and starts its
// threads and the page's other modules still come in: what the browser keeps for it
// (storage.js) and the opening book (book.js). The program runs once they are there.
import { loadBook } from "./book.js";
import { whenProgramLoaded } from "./program.js";
import { mountStorage } from "./storage.js";

whenProgramLoaded(() => {
  mountStorage();
  loadBook();
});
