// Takes doc/web_page.png, the README's picture of the web page: one real
// conversation in the built page, in Debian's headless chromium, typed key
// by key, and below it the bell's switch and the list of logs, two of them
// from the day before, with their sizes and times. The page's clock is set
// to one moment, so the program draws the same replies on every run; their
// colours come from the mood alone.
//
//   node scripts/web_picture.mjs PAGE_DIR OUTPUT.png
import path from "node:path";
import { logBytes, open, reload, say, setUp, waitForEnd, waitForRow } from "../tests/browser/harness.mjs";

const [dir, output] = process.argv.slice(2);
process.env.TRELOMAT_PAGE = path.resolve(dir);
process.env.TRELOMAT_BROWSER = "chromium";

const NOW = Date.parse("2026-12-22T12:00:00Z");
const DAY = 24 * 60 * 60 * 1000;

// Neutral, friendly, then soured by insults, and the parting.
const LINES = [
  "Cześć!",
  "Jak się masz?",
  "Jak się masz?",
  "Po ile są jabłka?",
  "Jesteś głupi!",
  "Ty baranie!",
  "Co za kretyn...",
  "Głupia małpa.",
  "Do widzenia",
];

// The page's clocks: the program seeds its chance from one, the list
// dates the logs by the other, which goes on from the same moment.
function holdClock(now) {
  Object.defineProperty(performance, "timeOrigin", { value: now });
  performance.now = () => 0;
  const real = Date.now.bind(Date);
  const started = real();
  Date.now = () => now + (real() - started);
}

// Logs of the day before, with their times, as the page keeps them.
function storeEarlier(page, logs) {
  return page.evaluate(
    (entries) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("trelomat");
        request.onsuccess = () => {
          const tx = request.result.transaction(["logs", "details"], "readwrite");
          for (const [name, bytes, time] of entries) {
            tx.objectStore("logs").put(new Uint8Array(bytes), name);
            tx.objectStore("details").put({ size: bytes.length, time }, name);
          }
          tx.oncomplete = () => {
            request.result.close();
            resolve();
          };
          tx.onabort = () => reject(tx.error);
        };
      }),
    logs,
  );
}

const run = await setUp();
try {
  const context = await run.newContext();
  const page = await open(context, run.url, {
    viewport: { width: 800, height: 900 },
    init: `(${holdClock})(${NOW})`,
  });
  await storeEarlier(page, [
    ["bajdak.001", logBytes(["TY> Dzień dobry", "JA> Dzień dobry."]), NOW - DAY - 3 * 60 * 60 * 1000],
    [
      "bajdak.002",
      logBytes(["TY> Co słychać?", "JA> Nic.", "TY> spadam", "JA> No to cześć."]),
      NOW - DAY + 25 * 60 * 1000,
    ],
  ]);
  await reload(page);
  for (const line of LINES) await say(page, line);
  await waitForEnd(page);
  await waitForRow(page, "bajdak.003");
  await page.waitForFunction(
    () => !document.querySelector('#logs tr[data-name="bajdak.003"] [data-action="delete"]').disabled,
  );
  await page.evaluate(() => document.activeElement.blur());
  const box = await (await page.$("main")).boundingBox();
  const margin = 12;
  await page.screenshot({
    path: output,
    clip: { x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin, height: box.height + 2 * margin },
  });
  await context.close();
} finally {
  await run.close();
}
