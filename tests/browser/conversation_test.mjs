// A whole conversation on the page: the screen's colours, the tiers of
// the mood, the farewell and the parting, the log, and the next one.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  PHONE,
  PALETTE,
  announced,
  VIEWPORT,
  ZOOMED,
  colourOf,
  enter,
  logBytes,
  open,
  say,
  screenLines,
  setUpFile,
  storedLogs,
  textOf,
  visible,
  waitForEnd,
  waitForPrompt,
  logLines,
} from "./harness.mjs";

const run = setUpFile();

// The mood starts at 20; a how-are-you raises it by 30, an insult lowers it
// by 30: 50, 80, 50, 20, -10.
const TURNS = [
  { line: "Jak się masz?", colour: 14 },
  { line: "Jak się masz?", colour: 10 },
  { line: "Jesteś głupi!", colour: 14 },
  { line: "Jesteś głupi!", colour: 14 },
  { line: "Jesteś głupi!", colour: 12 },
  { line: "do widzenia", colour: 12 },
];
const TITLE = "TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK";

// The n-th screen line (from 1), and its m-th span.
const line = (n) => `#screen .line:nth-child(${n})`;
const span = (n, m) => `${line(n)} span:nth-child(${m})`;
const spansOf = (page, n) => page.$$eval(`${line(n)} span`, (spans) => spans.map((s) => s.textContent));

test("the title, prompts, typing and every tier show in their palette colours", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  assert.equal(await textOf(page, line(1)), TITLE);
  assert.equal(await colourOf(page, span(1, 1)), PALETTE[2]);

  for (const [i, turn] of TURNS.entries()) {
    await say(page, turn.line);
    const typed = 2 + 2 * i;
    const reply = 3 + 2 * i;
    assert.deepEqual(await spansOf(page, typed), ["TY> ", turn.line]);
    assert.equal(await colourOf(page, span(typed, 1)), PALETTE[3], "TY>");
    assert.equal(await colourOf(page, span(typed, 2)), PALETTE[3], "what was typed");
    assert.equal(await textOf(page, span(reply, 1)), "JA> ");
    assert.equal(await colourOf(page, span(reply, 1)), PALETTE[3], "JA>");
    assert.equal(await colourOf(page, span(reply, 2)), PALETTE[turn.colour], `reply ${i + 1}`);
  }

  const parting = 2 + 2 * TURNS.length;
  assert.equal(await textOf(page, line(parting)), "    Z takimi chamami nie lubię rozmawiać.");
  assert.equal(await colourOf(page, span(parting, 1)), PALETTE[12], "the last reply's colour");
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the screen is cleared, titled and waits after TY> with a cursor", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  assert.deepEqual(await screenLines(page), [TITLE, "TY> "]);
  assert.equal(await page.$$eval(`${line(2)} .cursor`, (c) => c.length), 1);
  assert.equal(await page.$eval("html", (html) => html.lang), "pl");
  await context.close();
});

test("the log holds the turns as shown: Mazovia, CR LF, without title and parting", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  for (const turn of TURNS) await say(page, turn.line);
  const shown = await screenLines(page);
  const turnLines = shown.slice(1, 1 + 2 * TURNS.length);
  assert.deepEqual(await storedLogs(page), { "bajdak.001": logBytes(turnLines) });
  await context.close();
});

test("after the farewell the page offers a new conversation, in a new log", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await say(page, "Cześć");
  await say(page, "do widzenia");
  assert.equal(await visible(page, "#again"), true);
  assert.equal(await page.$$eval("#screen .editing", (e) => e.length), 0);

  await page.click("#again-button");
  await waitForPrompt(page);
  assert.deepEqual(await screenLines(page), [TITLE, "TY> "], "a cleared screen");
  assert.equal(await visible(page, "#again"), false);
  await say(page, "Dzień dobry");
  const logs = await storedLogs(page);
  assert.deepEqual(Object.keys(logs), ["bajdak.001", "bajdak.002"]);
  assert.equal(logLines(logs["bajdak.002"])[0], "TY> Dzie\xa4 dobry");

  // Enter alone starts one too, once a conversation is over.
  await say(page, "spadam");
  await page.keyboard.press("Enter");
  await waitForPrompt(page);
  await enter(page);
  assert.deepEqual(Object.keys(await storedLogs(page)), ["bajdak.001", "bajdak.002", "bajdak.003"]);
  await context.close();
});

test("replies, the parting and the end are read out by screen readers, without the prompts", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  assert.equal(await page.$eval("#announce", (e) => e.getAttribute("aria-live")), "polite");
  await say(page, "Jak się masz?");
  const reply = (await screenLines(page))[2];
  assert.deepEqual(await announced(page), [TITLE, reply.slice("JA> ".length)]);
  await say(page, "do widzenia");
  const lines = await screenLines(page);
  const [farewell, parting] = [lines.at(-2).slice("JA> ".length), lines.at(-1).trim()];
  await page.waitForFunction(() => window.announced.at(-1) === "Koniec rozmowy.");
  assert.deepEqual((await announced(page)).slice(-3), [farewell, parting, "Koniec rozmowy."]);
  await context.close();
});

test("the live region holds only what is being read out: a line leaves it once said, not to be met again", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  const region = () => page.$$eval("#announce p", (ps) => ps.map((p) => p.textContent));
  await say(page, "Jak się masz?");
  await page.waitForFunction(() => document.getElementById("announce").childElementCount === 0);
  await say(page, "Cześć");
  const reply = (await screenLines(page)).at(-2).slice("JA> ".length);
  assert.equal((await announced(page)).at(-1), reply);
  for (const line of await region()) assert.equal(line, reply, "only the latest reply, if anything");
  await context.close();
});

test("the page has a heading, and Tab reaches the typing line first", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  assert.equal(await page.$eval("h1", (h) => h.textContent), "TRELOMAT");
  // Focus nowhere, as after a click on the margin of the page.
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys");
  await context.close();
});

test("80 columns on a desktop; on a narrow phone the lines reflow", async () => {
  const measure = (page) =>
    page.evaluate(() => {
      const screen = document.querySelector("#screen");
      const probe = document.createElement("span");
      probe.textContent = "x".repeat(80);
      probe.style.cssText = "position: absolute; white-space: nowrap";
      screen.append(probe);
      const columns = screen.getBoundingClientRect().width / (probe.getBoundingClientRect().width / 80);
      probe.remove();
      const line = document.querySelectorAll("#screen .line")[1];
      const lineHeight = parseFloat(getComputedStyle(line).lineHeight);
      return {
        columns: Math.round(columns),
        rows: Math.round(line.getBoundingClientRect().height / lineHeight),
        sideways: document.documentElement.scrollWidth > innerWidth,
      };
    });
  const long = "To jest wiersz na całą szerokość ekranu, a nawet trochę dłuższy, żeby się zawinął.";
  const desktop = await run.newContext();
  const wide = await open(desktop, run.url, { viewport: { width: 1280, height: 720 } });
  await say(wide, long);
  assert.deepEqual(await measure(wide), { columns: 80, rows: 2, sideways: false });
  const phone = await run.newContext();
  const narrow = await open(phone, run.url, { viewport: PHONE });
  await say(narrow, long);
  const m = await measure(narrow);
  assert.ok(m.columns < 40, `${m.columns} columns`);
  assert.ok(m.rows >= 3, `${m.rows} rows`);
  assert.equal(m.sideways, false);
  await desktop.close();
  await phone.close();
});

// Windows as people have them, and how many turns before the farewell.
const WINDOWS = [
  ["a desktop window, after a long conversation", VIEWPORT, 20],
  ["a window zoomed to 200%", ZOOMED, 1],
  ["a window zoomed to 200%, after a long conversation", ZOOMED, 20],
  ["a phone", PHONE, 1],
];

for (const [where, viewport, turns] of WINDOWS) {
  test(`at the end in ${where} the last lines and the offer of the next conversation are in view`, async () => {
    const context = await run.newContext();
    const page = await open(context, run.url, { viewport });
    for (let i = 0; i < turns; ++i) await say(page, "Jak się masz?");
    await say(page, "do widzenia");
    await waitForEnd(page);
    const outOfView = await page.$$eval("#screen .line:nth-last-child(-n + 2), #again", (elements) =>
      elements
        .filter((e) => e.getBoundingClientRect().top < 0 || e.getBoundingClientRect().bottom > innerHeight)
        .map((e) => e.textContent.trim()),
    );
    assert.deepEqual(outOfView, []);
    await context.close();
  });
}
