// Takes doc/web_page.png, the README's picture of the web page: one real
// conversation in the built page, in Debian's headless chromium, typed key
// by key. The page's clock is held at one moment, so the program draws the
// same replies on every run; their colours come from the mood alone.
//
//   node scripts/web_picture.mjs PAGE_DIR OUTPUT.png
import path from "node:path";
import { open, say, setUp } from "../tests/browser/harness.mjs";

const [dir, output] = process.argv.slice(2);
process.env.TRELOMAT_PAGE = path.resolve(dir);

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

const run = await setUp();
try {
  const context = await run.browser.newContext({ viewport: { width: 800, height: 560 } });
  await context.clock.setFixedTime(new Date("2026-12-22T12:00:00Z"));
  const page = await open(context, run.url);
  for (const line of LINES) await say(page, line);
  const box = await page.locator(".terminal").boundingBox();
  const margin = 12;
  await page.screenshot({
    path: output,
    clip: { x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin, height: box.height + 2 * margin },
  });
  await context.close();
} finally {
  await run.close();
}
