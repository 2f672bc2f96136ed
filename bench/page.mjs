#!/usr/bin/env node
// The web page in Debian's headless chromium and Firefox ESR, served by
// scripts/serve.py on 127.0.0.1:
//
//   node bench/page.mjs [PAGE_DIR] [--browser chromium|firefox] [--runs 15] [--turns 300]
//
// - the size of the page's files (all of them: the service worker, the
//   manifest, the icons and the zip library too), as they are and as the
//   server sends them (brotli, or as they are for the icons);
// - what a first visit transfers: every byte the browser receives, the
//   headers too, from navigation until the service worker has kept the
//   page's files, counted by a proxy between the browser and the server;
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
import http from "node:http";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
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

// A file as the server sends it to a browser that takes brotli and gzip.
function served(url) {
  return new Promise((resolve, reject) =>
    http
      .get(url, { headers: { "Accept-Encoding": "br, gzip" } }, (answer) => {
        let size = 0;
        answer.on("data", (data) => (size += data.length));
        answer.on("end", () => resolve(size));
      })
      .on("error", reject),
  );
}

async function sizes(dir, url) {
  const files = fs.readdirSync(dir).sort();
  const rows = [];
  for (const name of files) {
    rows.push({ name, size: fs.statSync(path.join(dir, name)).size, sent: await served(url + name) });
  }
  const total = rows.reduce((t, r) => ({ size: t.size + r.size, sent: t.sent + r.sent }), { size: 0, sent: 0 });
  return { rows, total };
}

// A proxy between the browser and the server, which counts the bytes that
// reach the browser, headers and all.
function countingProxy(target) {
  const { hostname, port } = new URL(target);
  const counter = { received: 0 };
  const server = net.createServer((client) => {
    const upstream = net.connect(Number(port), hostname);
    upstream.on("data", (data) => (counter.received += data.length));
    client.pipe(upstream);
    upstream.pipe(client);
    const end = () => {
      client.destroy();
      upstream.destroy();
    };
    for (const socket of [client, upstream]) {
      socket.on("error", end);
      socket.on("close", end);
    }
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () =>
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        counter,
        stop: () => new Promise((done) => server.close(done)),
      }),
    ),
  );
}

// Every byte of a first visit, until the worker has kept the page's files
// and nothing more has come for a second.
async function firstVisitBytes(browser, proxy) {
  const context = await browser.createBrowserContext();
  proxy.counter.received = 0;
  const page = await load(context, proxy.url);
  await waitForPrompt(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  let before = -1;
  while (before !== proxy.counter.received) {
    before = proxy.counter.received;
    await new Promise((resolve) => setTimeout(resolve, 1000));
  }
  await context.close();
  return before;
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
  const proxy = await countingProxy(url);
  try {
    console.log(`${name} ${await browser.version()}`);
    const bytes = await firstVisitBytes(browser, proxy);
    console.log(`  First visit: ${bytes} bytes received (${(bytes / 1024).toFixed(1)} KiB), headers included`);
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
    await proxy.stop();
  }
}

const o = options();
const server = await startServer(o.dir);
try {
  const { rows, total } = await sizes(o.dir, server.url);
  console.log("Page files (bytes as they are, as served):");
  for (const r of rows)
    console.log(`  ${r.name.padEnd(22)} ${String(r.size).padStart(7)}  ${String(r.sent).padStart(7)}`);
  console.log(
    `  ${"total".padEnd(22)} ${String(total.size).padStart(7)}  ${String(total.sent).padStart(7)}` +
      `  (${(total.size / 1024).toFixed(1)} KiB, ${(total.sent / 1024).toFixed(1)} KiB as served)`,
  );
  for (const name of o.browsers) await measure(name, server.url, o);
} finally {
  await server.stop();
}
