// The page under forced colours (a system's high contrast theme, which
// takes the page's own colours away): every button still looks like one,
// and the cursor, the focus ring and the bell are seen, in the theme's
// colours. Firefox is given a dark theme, chromium emulates its light one.
import assert from "node:assert/strict";
import { test } from "node:test";
import { FORCED_FIREFOX, contrast, forceColours, systemColours } from "./accessibility.mjs";
import {
  bells,
  deletedRow,
  flashStart,
  logButton,
  logsBeside,
  open,
  press,
  say,
  setUpFile,
  waitForEnd,
  waitForFocus,
  waitForVisible,
} from "./harness.mjs";

const run = setUpFile({ firefoxPrefs: FORCED_FIREFOX });

async function forcedPage(context, logs) {
  const page = logs === undefined ? await open(context, run.url) : await logsBeside(context, run.url, logs);
  await forceColours(page);
  assert.equal(await page.evaluate(() => matchMedia("(forced-colors: active)").matches), true);
  return page;
}

// Each button the page shows: its words, and the colours of its words,
// its edge and its fill.
function shownButtons(page) {
  return page.$$eval("button", (buttons) =>
    buttons
      .filter((b) => b.checkVisibility())
      .map((b) => {
        const s = getComputedStyle(b);
        return {
          words: b.textContent,
          disabled: b.disabled,
          colour: s.color,
          edge: `${s.borderTopStyle} ${s.borderTopWidth}`,
          edgeColour: s.borderTopColor,
          fill: s.backgroundColor,
        };
      }),
  );
}

// A button looks like one: its words in the theme's button text (or its
// text of what is unavailable), within an edge of the same colour that
// stands out from the page.
async function assertButtonsSeen(page, where) {
  await page.mouse.move(0, 0); // a button under the mouse has the theme's colours of one
  const system = await systemColours(page);
  const buttons = await shownButtons(page);
  assert.ok(buttons.length > 0, where);
  for (const b of buttons) {
    const what = `${b.words} (${where})`;
    assert.equal(b.colour, b.disabled ? system.GrayText : system.ButtonText, what);
    assert.equal(b.edge, "solid 1px", what);
    assert.equal(b.edgeColour, b.colour, what);
    assert.ok(contrast(b.edgeColour, system.Canvas) >= 3, `${what}: its edge on the page`);
    const fill = b.fill === "rgba(0, 0, 0, 0)" ? system.Canvas : b.fill;
    assert.ok(contrast(b.colour, fill) >= 4.5, `${what}: its words`);
  }
}

test("under forced colours every button looks like a button, in the theme's colours", async () => {
  const context = await run.newContext();
  const page = await forcedPage(context, 2);
  await assertButtonsSeen(page, "the list, a log being written");
  await page.click(logButton("bajdak.002", "read"));
  await waitForVisible(page, "#logs .view");
  await assertButtonsSeen(page, "a log on view");
  await page.click(logButton("bajdak.002", "delete"));
  await page.waitForSelector(deletedRow("bajdak.002"));
  await assertButtonsSeen(page, "a deleted log");
  await page.click('#logs button[data-action="delete-all"]');
  await waitForFocus(page, '#logs button[data-action="delete-all-no"]');
  await assertButtonsSeen(page, "the question");
  await page.keyboard.press("Escape");
  await say(page, "do widzenia");
  await waitForEnd(page);
  await assertButtonsSeen(page, "the end");
  await context.close();
});

// The cursor as the blink begins: its animation is stopped there.
function cursorAtBlink(page) {
  return page.$eval("#screen .cursor", (cursor) => {
    for (const a of cursor.getAnimations()) {
      a.pause();
      a.currentTime = 0;
    }
    const s = getComputedStyle(cursor);
    return { background: s.backgroundColor, colour: s.color, outline: s.outlineStyle, outlineColour: s.outlineColor };
  });
}

test("under forced colours the cursor is a block in the text's colour, and an outline while the keys are elsewhere", async () => {
  const context = await run.newContext();
  const page = await forcedPage(context);
  const system = await systemColours(page);
  await page.keyboard.type("abc");
  await page.keyboard.press("ArrowLeft");
  const block = await cursorAtBlink(page);
  assert.equal(block.background, system.CanvasText);
  assert.equal(block.colour, system.Canvas, "the letter under it");
  await page.evaluate(() => document.getElementById("keys").blur());
  const outline = await cursorAtBlink(page);
  assert.equal(outline.outline, "solid");
  assert.ok(contrast(outline.outlineColour, system.Canvas) >= 3, outline.outlineColour);
  assert.equal(outline.background, "rgba(0, 0, 0, 0)");
  await context.close();
});

test("under forced colours the focus ring stands out on every control the keys reach", async () => {
  const context = await run.newContext();
  const page = await forcedPage(context, 1);
  const system = await systemColours(page);
  await page.focus("#sound");
  const rings = [];
  for (let i = 0; i < 6; ++i) {
    await page.keyboard.press("Tab");
    rings.push(
      await page.evaluate(() => {
        const e = document.activeElement;
        const s = getComputedStyle(e);
        return {
          what: e.getAttribute("aria-label") ?? e.textContent ?? e.id,
          ring: s.outlineStyle,
          width: s.outlineWidth,
          colour: s.outlineColor,
        };
      }),
    );
  }
  for (const { what, ring, width, colour } of rings) {
    assert.equal(`${ring} ${width}`, "solid 2px", what);
    assert.ok(contrast(colour, system.Canvas) >= 3, `${what}: ${colour} on ${system.Canvas}`);
  }
  await context.close();
});

test("under forced colours the bell is seen as an outline in the text's colour", async () => {
  const context = await run.newContext();
  const page = await forcedPage(context);
  const system = await systemColours(page);
  await press(page, "Control+D");
  assert.equal(await bells(page), 1);
  assert.equal((await flashStart(page)).outline, `solid ${system.CanvasText}`);
  await context.close();
});
