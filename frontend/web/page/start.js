// The program (brantic.js) loads beside the page's modules: it compiles and starts its threads
// at once, and runs only once the page (page.js) has taken over its start.
var Module = {
  preInit: [() => Module.addRunDependency("page")],
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
};
