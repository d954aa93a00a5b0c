// Joins the page's modules into one module script, so that the browser asks for one file at
// start instead of one per module, and each of these requests no longer waits for a free
// connection ahead of the program's code.
//   node bundle_page.mjs ENTRY OUT
// Each module becomes a function run once, in the order the browser would evaluate them (its
// imports first, depth first, in the order they are written), returning what it exports. The
// page's modules export only functions and constants, so handing out their values is the same
// as the browser's live bindings.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const IMPORT = /^import\s+(?:\{([^}]*)\}\s+from\s+)?"(\.\/[\w.]+\.js)";\n/gm;
const EXPORT = /^export\s+(?:async\s+)?(?:function\s*\*?|const|let|class)\s+([\w$]+)/gm;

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
  for (const [, , imported] of source.matchAll(IMPORT)) visit(imported.slice(2));
  const exported = [...source.matchAll(EXPORT)].map((match) => match[1]);
  const body = source
    .replace(IMPORT, (_, names, imported) =>
      (names ? `const { ${pattern(names)} } = ${moduleName(imported.slice(2))};\n` : ""))
    .replace(/^export\s+/gm, "");
  if (/^\s*(?:import|export)\b/m.test(body)) throw new Error(`${file}: an import or export this cannot join`);
  order.push(`// ${file}\nconst ${moduleName(file)} = (() => {\n${body}\nreturn { ${exported.join(", ")} };\n})();\n`);
}

visit(path.basename(entry));
writeFileSync(out, order.join("\n"));
