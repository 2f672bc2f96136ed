// What a person sees and hears of the screen: each colour of the palette,
// the cursor in every state
// (blinking, a steady block when motion is to be kept down, an outline
// while the keys are elsewhere), the bell as a flash and as a tone that a
// switch on the page turns off for good, and a refused key said to a
// screen reader.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { PALETTE, bells, flashStart, launchBrowser, open, press, setUpFile } from "./harness.mjs";

const run = setUpFile();
let still; // a browser whose system asks for reduced motion
before(async () => (still = await launchBrowser({ reducedMotion: true })));
after(() => still.close());

function cursorStyle(page) {
  return page.$eval("#screen .cursor", (c) => {
    const s = getComputedStyle(c);
    return { animation: s.animationName, background: s.backgroundColor, colour: s.color, outline: s.outlineStyle };
  });
}

// The keys leave the conversation, as when the window loses the focus.
const blur = (page) => page.evaluate(() => document.getElementById("keys").blur());

test("each of the palette's 16 colours shows on the screen in its own colour", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  const shown = await page.$eval("#screen", (screen) => {
    const colours = {};
    for (let n = 0; n < 16; ++n) {
      const span = document.createElement("span");
      span.className = `c${n}`;
      screen.append(span);
      colours[n] = getComputedStyle(span).color;
      span.remove();
    }
    return colours;
  });
  assert.deepEqual(shown, PALETTE);
});

test("the cursor blinks while the keys are in the conversation, and is an outline while they are not", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await page.keyboard.type("abc");
  await page.keyboard.press("ArrowLeft");
  assert.equal((await cursorStyle(page)).animation, "blink");
  assert.equal((await cursorStyle(page)).outline, "none");
  await blur(page);
  assert.deepEqual(await cursorStyle(page), {
    animation: "none",
    background: "rgba(0, 0, 0, 0)",
    colour: PALETTE[3],
    outline: "solid",
  });
  await context.close();
});

test("with reduced motion the cursor is a steady block, and an outline while the keys are elsewhere", async () => {
  const context = await still.createBrowserContext();
  const page = await open(context, run.url);
  assert.equal(await page.evaluate(() => matchMedia("(prefers-reduced-motion: reduce)").matches), true);
  await page.keyboard.type("abc");
  await page.keyboard.press("ArrowLeft");
  assert.deepEqual(await cursorStyle(page), {
    animation: "none",
    background: PALETTE[3],
    colour: "rgb(0, 0, 0)",
    outline: "none",
  });
  await blur(page);
  assert.equal((await cursorStyle(page)).outline, "solid");
  await context.close();
});

test("the bell is seen: the screen flashes grey, or is outlined under reduced motion", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await press(page, "Control+D");
  assert.equal(await bells(page), 1);
  assert.equal((await flashStart(page)).background, "rgb(85, 85, 85)");

  const calm = await still.createBrowserContext();
  const quiet = await open(calm, run.url);
  await press(quiet, "Control+D");
  assert.deepEqual(await flashStart(quiet), { background: "rgba(0, 0, 0, 0)", outline: `solid ${PALETTE[7]}` });
  await calm.close();
  await context.close();
});

// Records every tone the page starts: its wave, pitch and length.
function recordTones() {
  window.tones = [];
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (when = 0) {
    const tone = { type: this.type, frequency: this.frequency.value, start: when, stop: null };
    window.tones.push(tone);
    const stop = this.stop;
    this.stop = (at) => {
      tone.stop = at;
      stop.call(this, at);
    };
    return start.call(this, when);
  };
}

const tones = (page) => page.evaluate(() => window.tones);

test("the bell is heard: a short tone like a PC speaker's, which the page's switch turns off and remembers", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url, { init: recordTones });
  assert.equal(await page.$eval("#sound", (s) => s.checked), true, "on at first");
  await press(page, "Control+D");
  await page.waitForFunction(() => window.tones.length === 1);
  const [tone] = await tones(page);
  assert.equal(tone.type, "square");
  assert.ok(tone.frequency >= 400 && tone.frequency <= 1200, `${tone.frequency} Hz`);
  assert.ok(tone.stop - tone.start > 0.05 && tone.stop - tone.start <= 0.25, `${tone.stop - tone.start} s`);

  await page.click("#sound");
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys");
  await press(page, "Control+D");
  assert.equal(await bells(page), 2, "still seen");
  assert.equal((await tones(page)).length, 1, "not heard");

  await page.reload();
  await page.waitForSelector("#screen .editing");
  assert.equal(await page.$eval("#sound", (s) => s.checked), false, "remembered");
  await press(page, "Control+D");
  assert.equal(await bells(page), 1);
  assert.equal((await tones(page)).length, 0);
  await page.click("#sound");
  await press(page, "Control+D");
  await page.waitForFunction(() => window.tones.length === 1);
  await context.close();
});

test("a refused key is said to a screen reader", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await page.keyboard.type("a€");
  await page.waitForFunction(() => window.announced.includes("Znak odrzucony"));
  await press(page, "Control+D");
  await page.waitForFunction(() => window.announced.filter((said) => said === "Znak odrzucony").length === 2);
  await context.close();
});
