// The program's script (brantic.js, set up by start.js) loads beside the page's script and may
// run before or after it.

// Calls back once the program's script has run: at once if it has.
export function whenProgramLoaded(callback) {
  if (Module.FS) callback();
  else document.getElementById("program").addEventListener("load", callback, { once: true });
}
