// Joins the page's modules into one module script: the browser then asks for one file at start
// instead of one per module, and the program's code no longer waits behind them for a free
// connection.
//   node bundle_page.mjs ENTRY OUT
// Each module becomes a function run once, in the order the browser would evaluate them (its
// imports first, depth first, in the order they are written), returning what it exports. The
// page's modules export only functions and constants, so handing out their values is the same
// as the browser's live bindings.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const IMPORT = /^import\s+(?:\{([^}]*)\}\s+from\s+)?"\.\/([\w.]+\.js)";\n/gm;
const EXPORT = /^export\s+(?:async\s+)?(?:function|const)\s+([\w$]+)/gm;

const [entry, out] = process.argv.slice(2);
const folder = path.dirname(entry);
const order = [];
const seen = new Set();

const moduleName = (file) => `module_${file.replace(/\W/g, "_")}`;

// "a, b as c" as a destructuring pattern: "a, b: c".
const pattern = (names) => names.split(",").map((name) => name.trim()).filter(Boolean)
  .map((name) => name.replace(/^([\w$]+)\s+as\s+([\w$]+)$/, "$1: $2")).join(", ");

function visit(file) {
  if (seen.has(file)) return;
  seen.add(file);
  const source = readFileSync(path.join(folder, file), "utf8");
  for (const [, , imported] of source.matchAll(IMPORT)) visit(imported);
  const exported = [...source.matchAll(EXPORT)].map((match) => match[1]);
  const body = source
    .replace(IMPORT, (_, names, imported) =>
      (names ? `const { ${pattern(names)} } = ${moduleName(imported)};\n` : ""))
    .replace(/^export\s+/gm, "");
  // A binding that can change (let, var, class) or an import of another form would not join.
  const exports = [...source.matchAll(/^export\b/gm)].length;
  if (/^\s*import\b/m.test(body) || exports !== exported.length) {
    throw new Error(`${file}: an import or export this cannot join`);
  }
  order.push(`// ${file}\nconst ${moduleName(file)} = (() => {\n${body}\n` +
             `return { ${exported.join(", ")} };\n})();\n`);
}

visit(path.basename(entry));
writeFileSync(out, order.join("\n"));
