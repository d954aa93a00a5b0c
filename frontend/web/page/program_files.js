// The program's files, fetched as soon as its script has run, while it compiles and starts its
// threads: what the browser keeps for it (storage.js) and the opening book (book.js). The
// program runs once they are there.
import { loadBook } from "./book.js";
import { whenProgramLoaded } from "./program.js";
import { mountStorage } from "./storage.js";

whenProgramLoaded(() => {
  mountStorage();
  loadBook();
});
