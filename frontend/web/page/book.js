// The opening book, fetched into the program's files before the program starts. Without it (not
// on the server, or no answer in time) the program solves every position itself and says
// nothing, as the desktop programs do without their book.
const BOOK_FOLDER = "/book";
const BOOK_WAIT_MS = 3000;

export function loadBook() {
  Module.FS.mkdir(BOOK_FOLDER);
  let waiting = true;
  const done = () => {
    if (!waiting) return;
    waiting = false;
    Module.removeRunDependency("book");
  };
  Module.addRunDependency("book");
  setTimeout(done, BOOK_WAIT_MS);
  fetch("brantic.book")
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .then((bytes) => {
      if (bytes && waiting) Module.FS.writeFile(`${BOOK_FOLDER}/brantic.book`, new Uint8Array(bytes));
    })
    .catch(() => {})
    .finally(done);
}
