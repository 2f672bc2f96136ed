#!/usr/bin/env node
// Lighthouse's audit of the web page, served by scripts/serve.py on
// 127.0.0.1, in Debian's headless chromium, as a phone and as a desktop:
//
//   node bench/audit.mjs [PAGE_DIR] [--runs 3]
//
// Lighthouse comes from bench/lighthouse/ (npm ci there), pinned apart
// from the tests' packages. Each form is audited RUNS times; the scores
// printed are the medians, with every run's Performance beside them, since
// Performance moves with the machine's load (the other three do not).
// Whatever cost points is named, with the page's load metrics.
import { execFile } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { PAGE_DIR, findBrowser, startServer } from "../tests/browser/harness.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const LIGHTHOUSE = path.join(HERE, "lighthouse/node_modules/lighthouse/cli/index.js");
const CATEGORIES = ["performance", "accessibility", "best-practices", "seo"];
const METRICS = [
  "first-contentful-paint",
  "largest-contentful-paint",
  "total-blocking-time",
  "cumulative-layout-shift",
  "speed-index",
  "total-byte-weight",
];
const FORMS = { mobile: [], desktop: ["--preset=desktop"] };

function options() {
  const args = process.argv.slice(2);
  const o = { dir: PAGE_DIR, runs: 3 };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--runs") o.runs = Number(args[++i]);
    else o.dir = path.resolve(args[i]);
  }
  return o;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];

function audit(url, flags) {
  const chromeFlags = ["--headless=new", "--disable-gpu", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])];
  const args = [
    LIGHTHOUSE,
    url,
    "--quiet",
    "--output=json",
    "--output-path=stdout",
    `--only-categories=${CATEGORIES.join(",")}`,
    `--chrome-path=${findBrowser("chromium")}`,
    `--chrome-flags=${chromeFlags.join(" ")}`,
    ...flags,
  ];
  return new Promise((resolve, reject) =>
    execFile(process.execPath, args, { maxBuffer: 256 * 1024 * 1024 }, (error, stdout, stderr) =>
      error ? reject(new Error(`lighthouse: ${stderr || error.message}`)) : resolve(JSON.parse(stdout)),
    ),
  );
}

// The audits that cost a category points: a score below 1 and a weight.
function lost(report) {
  const named = new Set();
  for (const name of CATEGORIES) {
    for (const ref of report.categories[name].auditRefs) {
      const a = report.audits[ref.id];
      if (ref.weight > 0 && a.score !== null && a.score < 1) named.add(`${ref.id} (${a.displayValue ?? a.score})`);
    }
  }
  return [...named];
}

const o = options();
const server = await startServer(o.dir);
try {
  for (const [form, flags] of Object.entries(FORMS)) {
    const reports = [];
    for (let i = 0; i < o.runs; ++i) reports.push(await audit(server.url, flags));
    const scores = CATEGORIES.map((name) => reports.map((r) => Math.round(r.categories[name].score * 100)));
    const words = CATEGORIES.map((name, i) => `${reports[0].categories[name].title} ${median(scores[i])}`);
    console.log(`Lighthouse ${reports[0].lighthouseVersion}, ${form}: ${words.join(", ")}`);
    console.log(`  Performance of each run: ${scores[0].join(", ")}`);
    const middle = reports[scores[0].indexOf(median(scores[0]))];
    console.log(`  ${METRICS.map((m) => `${middle.audits[m].title} ${middle.audits[m].displayValue}`).join(", ")}`);
    const costs = [...new Set(reports.flatMap(lost))];
    if (costs.length > 0) console.log(`  Points lost to: ${costs.join("; ")}`);
  }
} finally {
  await server.stop();
}
