// The program (brantic.js) loads beside the page's script: it compiles and starts its threads
// at once, and runs only once the page (page.js) has taken over its start. Its code is compiled
// as it streams in, from the moment this first script runs, before brantic.js itself is in.
const compiledProgram = WebAssembly.compileStreaming(fetch("brantic.wasm")).catch(() => null);

var Module = {
  preInit: [() => Module.addRunDependency("page")],
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
  // A server that gives the code another type than application/wasm only costs the streaming.
  instantiateWasm(imports, receive) {
    compiledProgram
      .then((compiled) => compiled ||
        fetch("brantic.wasm").then((response) => response.arrayBuffer()).then(WebAssembly.compile))
      .then((compiled) => WebAssembly.instantiate(compiled, imports)
        .then((instance) => receive(instance, compiled)))
      .catch((error) => console.error("Brantic: the program did not load:", error));
    return {};
  },
};
