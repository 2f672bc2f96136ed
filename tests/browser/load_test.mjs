// What a first visit fetches, and how, as the audits look at it: the first
// screen painted from the HTML alone, its one minified script in it, the zip
// library only for the first zip, everything compressed, a description for search
// engines, the careful host's headers and a Polish page for a missing file.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { PAGE_DIR, load, open, removeFolder, say, setUpFile, startServer } from "./harness.mjs";

const run = setUpFile();

// The page's own files that it has fetched, by name: what Resource Timing
// says of each.
function fetched(page) {
  return page.evaluate(() =>
    performance.getEntriesByType("resource").map((e) => ({ name: e.name.split("/").pop(), type: e.initiatorType })),
  );
}

test("the first screen is painted from index.html alone: its style is in it", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "trelomat-html-"));
  fs.copyFileSync(path.join(PAGE_DIR, "index.html"), path.join(dir, "index.html"));
  const server = await startServer(dir);
  try {
    const context = await run.newContext();
    const page = await load(context, server.url); // the program is missing
    const look = await page.evaluate(() => ({
      sheets: [...document.styleSheets].map((s) => s.href),
      background: getComputedStyle(document.body).backgroundColor,
      font: getComputedStyle(document.body).fontFamily,
      heading: getComputedStyle(document.querySelector("h1")).position,
    }));
    assert.deepEqual(look.sheets, [null], "one style element, no sheet to fetch");
    assert.equal(look.background, "rgb(0, 0, 0)");
    assert.match(look.font, /monospace/);
    assert.equal(look.heading, "absolute", "the heading for screen readers only");
    await context.close();
  } finally {
    await server.stop();
    removeFolder(dir);
  }
});

test("the page's scripts are minified in index.html: the head's classic one, then the module; the zip library comes only for the first zip", async () => {
  const context = await run.newContext({ downloads: true });
  const page = await open(context, run.url);
  await say(page, "Cześć");
  const scripts = (await fetched(page)).filter((f) => f.name.endsWith(".js")).map((f) => f.name);
  assert.deepEqual(scripts, []);
  const inPage = await page.$$eval("script", (all) =>
    all.map((s) => ({ src: s.src, type: s.type, head: s.parentElement === document.head, text: s.text })),
  );
  assert.deepEqual(
    inPage.map(({ src, type, head }) => ({ src, type, head })),
    [
      { src: "", type: "", head: true },
      { src: "", type: "module", head: true },
    ],
  );
  assert.ok(inPage[1].text.length > 10_000, "the page's script and the program's module");
  for (const { text } of inPage) {
    assert.ok(text.split("\n").length < 20, `${text.split("\n").length} lines`);
    assert.doesNotMatch(text, /^\s*\/\/ /m, "no comments");
  }

  await page.click('#logs button[data-action="download-all"]');
  await page.waitForFunction(() => performance.getEntriesByType("resource").some((e) => /\/zip-/.test(e.name)));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the page's text and WebAssembly arrive compressed with brotli", async () => {
  const context = await run.newContext();
  const page = await context.newPage();
  const encodings = {};
  page.on("response", (r) => {
    encodings[new URL(r.url()).pathname] = r.headers()["content-encoding"];
  });
  await page.goto(run.url);
  await page.waitForSelector("#screen .editing");
  for (const file of ["/", "/trelomat.wasm"]) assert.equal(encodings[file], "br", file);
  await context.close();
});

test("the page says what it is to a search engine", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  const description = await page.$eval('meta[name="description"]', (m) => m.content);
  assert.match(description, /^Rozmowa z programem TRELOMAT .{40,}\.$/);
  await context.close();
});

test("the page comes with a careful host's headers, and the server names no version", async () => {
  const context = await run.newContext();
  const page = await context.newPage();
  const headers = (await page.goto(run.url)).headers();
  assert.equal(headers["referrer-policy"], "no-referrer");
  assert.equal(headers["cross-origin-opener-policy"], "same-origin");
  assert.match(headers["permissions-policy"], /camera=\(\)/);
  assert.match(headers["content-security-policy"], /frame-ancestors 'none'/);
  assert.doesNotMatch(headers.server, /\d/);
  await context.close();
});

test("an address with nothing there gets a page in Polish that leads to the conversation", async () => {
  const context = await run.newContext();
  const page = await context.newPage();
  const answer = await page.goto(`${run.url}bajdak.001`);
  assert.equal(answer.status(), 404);
  const shown = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    heading: document.querySelector("h1").textContent,
    link: document.querySelector("a").href,
  }));
  assert.deepEqual(shown, { lang: "pl", heading: "Nie ma takiej strony", link: run.url });
  await context.close();
});
