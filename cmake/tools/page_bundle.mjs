#!/usr/bin/env node
// Writes the page's HTML, script and zip module into OUT, minified by
// esbuild (from npm, its version pinned in package.json):
//
//   node page_bundle.mjs WEB FACTS MODULE OUT
//
// WEB is web/, FACTS the folder of what the page shares with the program
// (page_facts.js, palette.css and index.html with the logs' names put in),
// MODULE the program's module, trelomat.js.
//
// - index.html: its style sheets (palette.css, then page.css) in a style
//   element of its own, so that the first screen is painted as soon as the
//   HTML is in, without waiting for another file; and its script, web/page.js
//   with every module it imports, the program's module too, in a script
//   element of its own, so that it runs as soon as the HTML is read: a
//   script of its own file waits for the browser to hand it over, which
//   Firefox does only after its first paint. Before it, in the head,
//   web/page_start.js with what it imports, as a classic script, which
//   runs as soon as it is read and begins what the first prompt waits for.
//   The page's Content-Security-Policy lets that one style and those two
//   scripts in by their hashes.
// - zip-HASH.js: the zip library (web/zip.js), which the script imports
//   only when a zip is made, named after its content so that a page never
//   takes another build's.
// - service_worker.js: web/'s, minified, which cmake/tools/page_worker.py
//   then completes with the list of files to keep.
//
// The same sources give the same bytes: esbuild's output depends on
// nothing but its input and its version.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import * as esbuild from "esbuild";

const [web, facts, module, out] = process.argv.slice(2);
if (out === undefined) {
  console.error("usage: page_bundle.mjs WEB FACTS MODULE OUT");
  process.exit(2);
}

// The modules that the build writes, imported by web/'s own as if beside them.
const BUILT = { "./page_facts.js": path.join(facts, "page_facts.js"), "./trelomat.js": module };
const built = {
  name: "built",
  setup(build) {
    build.onResolve({ filter: /^\.\/(page_facts|trelomat)\.js$/ }, (args) => ({ path: BUILT[args.path] }));
  },
};

await esbuild.build({
  entryPoints: [path.join(web, "page.js")],
  outdir: out,
  bundle: true,
  splitting: true,
  format: "esm",
  minify: true,
  chunkNames: "[name]",
  plugins: [built],
  logLevel: "warning",
});

const started = await esbuild.build({
  entryPoints: [path.join(web, "page_start.js")],
  bundle: true,
  format: "iife",
  minify: true,
  write: false,
  plugins: [built],
  logLevel: "warning",
});
const start = started.outputFiles[0].text.trimEnd();

// The zip module named after its content alone (esbuild's own [hash] takes
// in the paths of the build too), and the script's import of it renamed.
const zip = fs.readFileSync(path.join(out, "zip.js"));
const zipName = `zip-${crypto.createHash("sha256").update(zip).digest("hex").slice(0, 12)}.js`;
fs.renameSync(path.join(out, "zip.js"), path.join(out, zipName));
let script = fs.readFileSync(path.join(out, "page.js"), "utf8");
fs.rmSync(path.join(out, "page.js"));
if (script.split('"./zip.js"').length !== 2) throw new Error("page.js: not one import of ./zip.js");
script = script.replace('"./zip.js"', `"./${zipName}"`).trimEnd();
// Text that would end the script element, or make the HTML parser read on
// past its end.
for (const [name, text] of Object.entries({ "page.js": script, "page_start.js": start })) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`${name}: holds </script or <!--, which cannot be put in the HTML`);
}

const worker = fs.readFileSync(path.join(web, "service_worker.js"), "utf8");
fs.writeFileSync(path.join(out, "service_worker.js"), (await esbuild.transform(worker, { minify: true })).code);

const STYLE_LINK = /<link rel="stylesheet" href="([^"]+)">\n/g;
let html = fs.readFileSync(path.join(facts, "index.html"), "utf8");
const sheets = [...html.matchAll(STYLE_LINK)].map((m) => m[1]);
const sources = { "palette.css": path.join(facts, "palette.css"), "page.css": path.join(web, "page.css") };
const css = sheets
  .map((name) => {
    if (sources[name] === undefined) throw new Error(`index.html: no style sheet ${name} to put in`);
    return fs.readFileSync(sources[name], "utf8");
  })
  .join("\n");
const style = (await esbuild.transform(css, { loader: "css", minify: true })).code.trimEnd();
const hashOf = (text) => `'sha256-${crypto.createHash("sha256").update(text).digest("base64")}'`;

let first = true;
html = html.replace(STYLE_LINK, () => {
  if (!first) return "";
  first = false;
  return `<style>${style}</style>\n`;
});
const SCRIPT = '<script type="module" src="page.js"></script>';
const START = '<script src="page_start.js"></script>';
if (sheets.length === 0 || html.split(SCRIPT).length !== 2 || html.split(START).length !== 2) {
  throw new Error(`index.html: no style sheet, or not one ${SCRIPT} and one ${START}`);
}
html = html.replace(START, () => `<script>${start}</script>`);
html = html.replace(SCRIPT, () => `<script type="module">${script}</script>`);
const policy = html
  .replace("style-src 'self'", `style-src ${hashOf(style)}`)
  .replace("script-src 'self'", `script-src 'self' ${hashOf(start)} ${hashOf(script)}`);
if (!policy.includes(hashOf(style)) || !policy.includes(hashOf(script))) {
  throw new Error("index.html: no style-src 'self' or script-src 'self' in its Content-Security-Policy");
}
fs.writeFileSync(path.join(out, "index.html"), policy);
