// The line editor on the page, key by key: the limit, refused characters,
// paste, the editing keys, history, Ctrl+D and Ctrl+C, and a phone's
// keyboard, which composes words and names no keys.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  bells,
  enter,
  logBytes,
  open,
  say,
  screenLines,
  setUp,
  storedLogs,
  typedLine,
} from "./harness.mjs";

let run;
before(async () => (run = await setUp()));
after(() => run.close());

async function fresh() {
  const context = await run.browser.newContext();
  const page = await open(context, run.url);
  return { context, page };
}

// The text before the cursor on the line being typed.
function beforeCursor(page) {
  return page.$eval("#screen .editing", (e) => e.firstChild?.nodeType === 3 ? e.firstChild.data : "");
}

async function firstLoggedLine(page) {
  const log = (await storedLogs(page))["bajdak.001"];
  return log.slice(0, log.indexOf(13));
}

for (const [name, letter] of [["ASCII", "a"], ["Polish", "ż"]]) {
  test(`a line takes 126 characters (${name}), and further keys ring the bell`, async () => {
    const { context, page } = await fresh();
    await page.keyboard.type(letter.repeat(125));
    assert.equal(await bells(page), 0);
    await page.keyboard.type(letter.repeat(5));
    assert.equal(await typedLine(page), letter.repeat(126));
    assert.equal(await bells(page), 4);
    await enter(page);
    assert.deepEqual(await firstLoggedLine(page), logBytes([`TY> ${letter.repeat(126)}`]).slice(0, -2));
    await context.close();
  });
}

test("a character the code page has not is refused with the bell", async () => {
  const { context, page } = await fresh();
  await page.keyboard.type("a€b😀c");
  assert.equal(await typedLine(page), "abc");
  assert.equal(await bells(page), 2);
  await enter(page);
  assert.deepEqual(await firstLoggedLine(page), logBytes(["TY> abc"]).slice(0, -2));
  await context.close();
});

test("a paste is cut at the limit, each line end or tab a space, its controls refused", async () => {
  const { context, page } = await fresh();
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await page.keyboard.type("x".repeat(116));
  await page.evaluate(() => navigator.clipboard.writeText("ab\ncd€ef\tghijklmn"));
  await page.keyboard.press("Control+V");
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.length > 117);
  assert.equal(await typedLine(page), `${"x".repeat(116)}ab cdef gh`);
  assert.equal(await bells(page), 1, "one bell for the paste");
  await context.close();
});

test("Left, Right, Home, End, Backspace and Delete edit the line", async () => {
  const { context, page } = await fresh();
  const k = page.keyboard;
  await k.type("abcd");
  await k.press("ArrowLeft");
  await k.press("ArrowLeft");
  await k.type("X");
  assert.equal(await typedLine(page), "abXcd");
  assert.equal(await beforeCursor(page), "abX");
  await k.press("Home");
  await k.type("1");
  await k.press("End");
  await k.type("2");
  assert.equal(await typedLine(page), "1abXcd2");
  await k.press("Home");
  await k.press("Delete");
  await k.press("End");
  await k.press("Backspace");
  await k.press("ArrowLeft");
  await k.press("Backspace");
  await k.press("ArrowRight");
  assert.equal(await typedLine(page), "abXd");
  assert.equal(await beforeCursor(page), "abXd");
  assert.equal(await bells(page), 0);
  await k.press("ArrowRight");
  await k.press("Home");
  await k.press("ArrowLeft");
  await k.press("Backspace");
  assert.equal(await bells(page), 3, "nothing to do at either end");
  await enter(page);
  assert.deepEqual(await firstLoggedLine(page), logBytes(["TY> abXd"]).slice(0, -2));
  await context.close();
});

test("Up and Down bring back this conversation's lines, and the line being typed", async () => {
  const { context, page } = await fresh();
  const k = page.keyboard;
  await say(page, "pierwszy");
  await say(page, "drugi");
  await say(page, "drugi"); // the same line twice is remembered once
  await k.type("nowy");
  await k.press("ArrowUp");
  assert.equal(await typedLine(page), "drugi");
  await k.press("ArrowUp");
  assert.equal(await typedLine(page), "pierwszy");
  await k.press("ArrowUp");
  assert.equal(await typedLine(page), "pierwszy");
  assert.equal(await bells(page), 1, "nothing older");
  await k.press("ArrowDown");
  await k.press("ArrowDown");
  assert.equal(await typedLine(page), "nowy");
  await k.press("ArrowUp");
  await k.press("ArrowUp");
  await k.type("!");
  await enter(page);
  assert.equal((await screenLines(page)).at(-3), "TY> pierwszy!");

  // A new conversation starts with no lines to bring back.
  await say(page, "do widzenia");
  await k.press("Enter");
  await page.waitForSelector("#screen .editing", { state: "attached" });
  const rung = await bells(page);
  await k.press("ArrowUp");
  assert.equal(await typedLine(page), "");
  assert.equal(await bells(page), rung + 1);
  await context.close();
});

test("Ctrl+D is ignored with the bell", async () => {
  const { context, page } = await fresh();
  await page.keyboard.type("ab");
  await page.keyboard.press("Control+D");
  assert.equal(await typedLine(page), "ab");
  assert.equal(await bells(page), 1);
  await say(page, "c");
  assert.equal((await screenLines(page))[1], "TY> abc");
  await context.close();
});

test("Ctrl+C ends the conversation at once: no parting, the finished turns logged", async () => {
  const { context, page } = await fresh();
  await say(page, "Cześć");
  await page.keyboard.type("połowa");
  await page.keyboard.press("Control+C");
  await page.waitForFunction(() => document.body.dataset.state === "ended");
  const lines = await screenLines(page);
  assert.equal(lines.length, 4, "title, one turn, the broken line");
  assert.equal(lines[3], "TY> połowa^C");
  assert.equal(await page.locator("#again").isVisible(), true);
  assert.deepEqual(await storedLogs(page), { "bajdak.001": logBytes(lines.slice(1, 3)) });
  await context.close();
});

test("a phone's keyboard: composed words, keys without names, edits in the element", async () => {
  const { context, page } = await fresh();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Input.imeSetComposition", { text: "dzie", selectionStart: 4, selectionEnd: 4 });
  assert.equal(await typedLine(page), "dzie", "the word being composed is shown");
  await cdp.send("Input.insertText", { text: "dzień" });
  assert.equal(await typedLine(page), "dzień");

  // keydown says only "Unidentified"; the character comes as input.
  await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: "Unidentified", keyCode: 229 });
  await cdp.send("Input.insertText", { text: " dobry€" });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Unidentified", keyCode: 229 });
  assert.equal(await typedLine(page), "dzień dobry");
  assert.equal(await bells(page), 1);

  // A keyboard that changes the element itself, as autocorrection does.
  await page.$eval("#keys", (input) => {
    input.value = "dzień dobry wam";
    input.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText" }));
  });
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.startsWith("dzień dobry wam"));
  await page.$eval("#keys", (input) => {
    input.value = "dzień wam";
    input.dispatchEvent(new InputEvent("input", { inputType: "deleteWordBackward" }));
  });
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.trimEnd() === "dzień wam");
  await enter(page);
  assert.equal((await screenLines(page))[1], "TY> dzień wam");
  assert.deepEqual(page.errors, []);
  await context.close();
});
