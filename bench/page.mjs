#!/usr/bin/env node
// The web page in Debian's headless chromium and Firefox ESR, served by
// scripts/serve.py on 127.0.0.1:
//
//   node bench/page.mjs [PAGE_DIR] [--browser chromium|firefox] [--runs 15] [--turns 300]
//
// - the size of the page's files (all of them: the service worker, the
//   manifest, the icons and the zip library too), as served and gzipped;
// - the time from navigation to the first prompt (the program waiting for
//   a line after "TY> "), in a fresh browser context each run: on a first
//   visit, and on a visit after one that left 1 or 998 logs; medians;
// - the cost of one turn: from the Enter key's keydown to the reply on the
//   screen, timed inside the page, over a conversation of corpus lines.
//
// Both browsers unless one is named. Times inside the page come from
// performance.now(), which chromium rounds to 0.1 ms outside an isolated
// page: the turn is given as the mean over all turns beside the median.
// Firefox would round to 1 ms; the benchmark's Firefox is told not to.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";
import {
  PAGE_DIR,
  launchBrowser,
  load,
  logBytes,
  logName,
  startServer,
  storeLogs,
  waitForPrompt,
} from "../tests/browser/harness.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));

function options() {
  const args = process.argv.slice(2);
  const o = { dir: PAGE_DIR, runs: 15, turns: 300, browsers: ["chromium", "firefox"] };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--runs") o.runs = Number(args[++i]);
    else if (args[i] === "--turns") o.turns = Number(args[++i]);
    else if (args[i] === "--browser") o.browsers = [args[++i]];
    else o.dir = path.resolve(args[i]);
  }
  return o;
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;

function sizes(dir) {
  const files = fs.readdirSync(dir).sort();
  const rows = files.map((name) => {
    const bytes = fs.readFileSync(path.join(dir, name));
    return { name, size: bytes.length, gzipped: zlib.gzipSync(bytes, { level: 9 }).length };
  });
  const total = rows.reduce((t, r) => ({ size: t.size + r.size, gzipped: t.gzipped + r.gzipped }), {
    size: 0,
    gzipped: 0,
  });
  return { rows, total };
}

// The moment, after navigation started, that the first prompt waits.
function markFirstPrompt() {
  new MutationObserver((_, observer) => {
    if (document.querySelector("#screen .editing") === null) return;
    window.firstPromptAt = performance.now();
    observer.disconnect();
  }).observe(document, { subtree: true, childList: true });
}

async function firstPrompt(context, url, logs) {
  const page = await load(context, url, { init: markFirstPrompt });
  if (logs !== undefined) {
    await waitForPrompt(page);
    await storeLogs(page, logs);
    await page.goto(url);
  }
  await waitForPrompt(page);
  const at = await page.evaluate(() => window.firstPromptAt);
  await page.close();
  return at;
}

async function startTimes(browser, url, runs, logs) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    times.push(await firstPrompt(context, url, logs));
    await context.close();
  }
  return times;
}

function corpusLines() {
  const farewell = (line) => {
    const s = ` ${line.toLowerCase()}`;
    return (
      (s.includes("do") && s.includes("widzenia")) ||
      (s.includes("sie") && s.includes("ma")) ||
      (s.includes("no") && s.includes("to") && s.includes("lecę")) ||
      s.includes("spadam")
    );
  };
  return fs
    .readFileSync(path.join(HERE, "corpus.txt"), "utf8")
    .split("\n")
    .filter((l) => l !== "" && !l.startsWith("#") && !farewell(l));
}

// Each turn timed from the Enter key's keydown to the reply's line end.
function timeTurns() {
  window.turns = [];
  let pressed = null;
  addEventListener(
    "keydown",
    (e) => {
      if (e.key === "Enter") pressed = performance.now();
    },
    true,
  );
  new MutationObserver(() => {
    if (pressed === null) return;
    const lines = document.querySelectorAll("#screen .line");
    const reply = lines[lines.length - 2];
    if (reply && reply.textContent.startsWith("JA> ") && reply.childElementCount === 2) {
      window.turns.push(performance.now() - pressed);
      pressed = null;
    }
  }).observe(document, { subtree: true, childList: true });
}

// Typed text as one piece, as a phone's keyboard or a paste gives it.
function insertText(page, text) {
  return page.$eval(
    "#keys",
    (input, t) =>
      input.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertText", data: t, cancelable: true })),
    text,
  );
}

async function turnTimes(browser, url, turns) {
  const context = await browser.createBrowserContext();
  const page = await load(context, url, { init: timeTurns });
  await waitForPrompt(page);
  const lines = corpusLines();
  for (let i = 0; i < turns; ++i) {
    await insertText(page, lines[i % lines.length].slice(0, 126));
    const before = await page.evaluate(() => window.turns.length);
    await page.keyboard.press("Enter");
    // The next Enter when the program waits for it, its log written.
    await page.waitForFunction((n) => window.turns.length > n, {}, before);
    await page.waitForFunction(() => {
      const lines = document.querySelectorAll("#screen .line");
      return lines[lines.length - 1].querySelector(".editing") !== null;
    });
  }
  const times = await page.evaluate(() => window.turns);
  await context.close();
  return times;
}

async function measure(name, url, o) {
  const browser = await launchBrowser({ browser: name, preciseClock: true });
  try {
    console.log(`${name} ${await browser.version()}`);
    const full = {};
    // The first visit's own log goes with it, holding no turn: each is stored.
    for (let n = 1; n <= 998; ++n) full[logName(n)] = logBytes(["TY> x", "JA> Y."]);
    const cases = [
      ["first visit (nothing cached, no database yet)", undefined],
      ["next visit, 1 log stored", { [logName(1)]: full[logName(1)] }],
      ["next visit, 998 logs stored", full],
    ];
    console.log(`  First prompt after navigation, median of ${o.runs}:`);
    for (const [words, logs] of cases) {
      const t = await startTimes(browser, url, o.runs, logs);
      console.log(
        `    ${words.padEnd(46)} ${median(t).toFixed(1)} ms ` +
          `(${Math.min(...t).toFixed(1)} to ${Math.max(...t).toFixed(1)})`,
      );
    }
    const turns = await turnTimes(browser, url, o.turns);
    console.log(`  One turn, Enter to the reply on the screen, ${turns.length} turns:`);
    console.log(
      `    median ${median(turns).toFixed(2)} ms, mean ${mean(turns).toFixed(3)} ms, ` +
        `95th percentile ${[...turns].sort((a, b) => a - b)[Math.floor(turns.length * 0.95)].toFixed(2)} ms`,
    );
  } finally {
    await browser.close();
  }
}

const o = options();
const { rows, total } = sizes(o.dir);
console.log("Page files (bytes as served, gzip -9):");
for (const r of rows)
  console.log(`  ${r.name.padEnd(20)} ${String(r.size).padStart(7)}  ${String(r.gzipped).padStart(7)}`);
console.log(
  `  ${"total".padEnd(20)} ${String(total.size).padStart(7)}  ${String(total.gzipped).padStart(7)}` +
    `  (${(total.size / 1024).toFixed(1)} KiB, ${(total.gzipped / 1024).toFixed(1)} KiB gzipped)`,
);

const server = await startServer(o.dir);
try {
  for (const name of o.browsers) await measure(name, server.url, o);
} finally {
  await server.stop();
}
