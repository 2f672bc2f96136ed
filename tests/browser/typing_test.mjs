// The line editor on the page, key by key: the limit, refused characters,
// paste, the editing keys, history, Ctrl+D and Ctrl+C, and a phone's
// keyboard, which composes words and names no keys.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  beforeCursor,
  bells,
  enter,
  logBytes,
  open,
  paste,
  phone,
  press,
  say,
  screenLines,
  setUpFile,
  storedLogs,
  typedLine,
  visible,
  waitForEnd,
  waitForPrompt,
} from "./harness.mjs";

const run = setUpFile();

async function fresh() {
  const context = await run.newContext();
  const page = await open(context, run.url);
  return { context, page };
}

async function firstLoggedLine(page) {
  const log = (await storedLogs(page))["bajdak.001"];
  return log.slice(0, log.indexOf(13));
}

for (const [name, letter] of [
  ["ASCII", "a"],
  ["Polish", "ż"],
]) {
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
  await page.keyboard.type("x".repeat(116));
  await paste(page, "ab\ncd€ef\tghijklmn");
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.length > 117);
  assert.equal(await typedLine(page), `${"x".repeat(116)}ab cdef gh`);
  assert.equal(await bells(page), 1, "one bell for the paste");
  await context.close();
});

test("a pasted text of several lines is one line, each line break or tab one space", async () => {
  const cases = [
    ["pierwszy wiersz\nDrugi wiersz", "pierwszy wiersz Drugi wiersz"],
    ["jeden\r\ndwa\r\n", "jeden dwa "],
    ["a\r\rb\tc", "a  b c"],
  ];
  const { context, page } = await fresh();
  for (const [pasted, line] of cases) {
    await paste(page, pasted);
    await page.waitForFunction(
      (n) => document.querySelector("#screen .editing").textContent.length > n,
      {},
      line.length,
    );
    assert.equal(await typedLine(page), line, JSON.stringify(pasted));
    await enter(page);
  }
  assert.equal(await bells(page), 0);
  await context.close();
});

test("a letter typed or pasted decomposed, its mark apart, is the one letter", async () => {
  const { context, page } = await fresh();
  await paste(page, "Jak sie\u0328 masz? Z\u0307o\u0301\u0142c\u0301");
  await page.keyboard.type(" ge\u0328s\u0301la\u0328 x\u0328");
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.length > 26);
  assert.equal(await typedLine(page), "Jak się masz? Żółć gęślą x");
  assert.equal(await bells(page), 1, "a mark that makes no letter rings");
  // "się" is no farewell: the conversation goes on.
  await enter(page);
  assert.equal(await typedLine(page), "");
  assert.deepEqual(await firstLoggedLine(page), logBytes(["TY> Jak się masz? Żółć gęślą x"]).slice(0, -2));
  await context.close();
});

test("a NUL in a paste is refused, and the rest of the text taken", async () => {
  const { context, page } = await fresh();
  await page.$eval("#keys", (input) =>
    input.addEventListener("paste", (e) => (window.pasted = e.clipboardData.getData("text/plain")), true),
  );
  await paste(page, "ab\0cd");
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.length > 3);
  assert.equal(await typedLine(page), "abcd");
  // Firefox drops the NUL from the clipboard's text itself.
  const handedOver = await page.evaluate(() => window.pasted);
  assert.equal(await bells(page), handedOver.includes("\0") ? 1 : 0);

  // A keyboard of a phone may hand one over with its text.
  await page.$eval("#keys", (input) =>
    input.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertText", data: "e\0f", cancelable: true })),
  );
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.length > 5);
  assert.equal(await typedLine(page), "abcdef");
  assert.equal(await bells(page), handedOver.includes("\0") ? 2 : 1);
  await context.close();
});

test("a paste far past the limit rings the bell once", async () => {
  const { context, page } = await fresh();
  await paste(page, "ż".repeat(1500) + "x".repeat(2500));
  await page.waitForFunction(() => document.querySelector("#screen .editing").textContent.length > 126);
  assert.equal(await typedLine(page), "ż".repeat(126));
  // Once the program has shown the line, it has taken every piece.
  await page.keyboard.type("!");
  await page.waitForFunction(() => window.bellsSeen >= 2);
  assert.equal(await bells(page), 2, "one for the paste, one for the key after it");
  await context.close();
});

// A long paste goes to the program in pieces of 1,000 characters: these
// are cut right at a piece's end.
test("a paste cut into pieces keeps a line break whole, and rings once for all it refused", async () => {
  const cases = [
    ["€".repeat(999) + "\r\nab", " ab"], // CR LF across the cut: one space
    ["€".repeat(1000) + "abc", "abc"], // a piece all refused, the last one all taken
  ];
  for (const [pasted, line] of cases) {
    const { context, page } = await fresh();
    await paste(page, pasted);
    // The bell, if any, comes before the program shows the line it took.
    await page.waitForFunction((l) => document.querySelector("#screen .editing").textContent.startsWith(l), {}, line);
    assert.equal(await typedLine(page), line, JSON.stringify(pasted.slice(-6)));
    assert.equal(await bells(page), 1, "one bell for the paste");
    await page.keyboard.type("d");
    await page.waitForFunction(
      (l) => document.querySelector("#screen .editing").textContent.startsWith(l),
      {},
      line + "d",
    );
    assert.equal(await bells(page), 1, "none for the key after it");
    await context.close();
  }
});

test("Ctrl+A and Ctrl+E go to the start and the end of the line, as at a terminal", async () => {
  const { context, page } = await fresh();
  await page.keyboard.type("bcd");
  await press(page, "Control+A");
  await page.keyboard.type("a");
  assert.equal(await typedLine(page), "abcd");
  assert.equal(await beforeCursor(page), "a");
  await press(page, "Control+E");
  await page.keyboard.type("e");
  assert.equal(await typedLine(page), "abcde");
  assert.equal(await beforeCursor(page), "abcde");
  assert.equal(await bells(page), 0);
  await context.close();
});

test("a selection nobody sees never changes the line: Tab away and back, a double click", async () => {
  const { context, page } = await fresh();
  await page.keyboard.type("abc");
  await page.keyboard.press("Tab");
  assert.notEqual(await page.evaluate(() => document.activeElement.id), "keys");
  await press(page, "Shift+Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys");
  await page.keyboard.type("d");
  assert.equal(await typedLine(page), "abcd");
  // The element selected from outside, as a double click on it would.
  await page.$eval("#keys", (input) => input.select());
  await page.keyboard.type("e");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  assert.equal(await typedLine(page), "abc");
  await enter(page);
  assert.equal((await screenLines(page))[1], "TY> abc");
  await context.close();
});

test("after a click on the page's margin the first key counts", async () => {
  const { context, page } = await fresh();
  await say(page, "pierwszy");
  for (const [key, check] of [
    ["ArrowUp", async () => assert.equal(await typedLine(page), "pierwszy")],
    ["x", async () => assert.equal(await typedLine(page), "pierwszyx")],
    ["Home", async () => assert.equal(await beforeCursor(page), "")],
  ]) {
    await page.mouse.click(4, 300); // left of the 80 columns
    assert.notEqual(await page.evaluate(() => document.activeElement.id), "screen");
    await page.keyboard.press(key);
    await check();
  }
  await page.mouse.click(4, 300);
  await enter(page);
  assert.equal((await screenLines(page))[3], "TY> pierwszyx");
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
  await waitForPrompt(page);
  const rung = await bells(page);
  await k.press("ArrowUp");
  assert.equal(await typedLine(page), "");
  assert.equal(await bells(page), rung + 1);
  await context.close();
});

test("Ctrl+D is ignored with the bell", async () => {
  const { context, page } = await fresh();
  await page.keyboard.type("ab");
  await press(page, "Control+D");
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
  await press(page, "Control+C");
  await waitForEnd(page);
  const lines = await screenLines(page);
  assert.equal(lines.length, 4, "title, one turn, the broken line");
  assert.equal(lines[3], "TY> połowa^C");
  assert.equal(await visible(page, "#again"), true);
  assert.deepEqual(await storedLogs(page), { "bajdak.001": logBytes(lines.slice(1, 3)) });
  await context.close();
});

test("a phone's keyboard: composed words, keys without names, edits in the element", async () => {
  const { context, page } = await fresh();
  await phone.compose(page, "dzie");
  assert.equal(await typedLine(page), "dzie", "the word being composed is shown");
  await phone.insertText(page, "dzień");
  assert.equal(await typedLine(page), "dzień");

  // keydown says only "Unidentified"; the character comes as input.
  await phone.unidentifiedKey(page, "keyDown");
  await phone.insertText(page, " dobry€");
  await phone.unidentifiedKey(page, "keyUp");
  assert.equal(await typedLine(page), "dzień dobry");
  assert.equal(await bells(page), 1);

  // A keyboard that changes the element itself, as autocorrection does.
  await page.$eval("#keys", (input) => {
    input.value = "dzień dobry wam";
    input.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText" }));
  });
  await page.waitForFunction(() =>
    document.querySelector("#screen .editing").textContent.startsWith("dzień dobry wam"),
  );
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

test("a phone's Backspace deletes the character before the cursor", async () => {
  const { context, page } = await fresh();
  await page.keyboard.type("abc");
  await page.keyboard.press("ArrowLeft");
  await phone.backspace(page);
  assert.equal(await typedLine(page), "ac");
  assert.equal(await beforeCursor(page), "a");
  await context.close();
});

test("a phone keyboard's change with the same letter on both sides of it is taken whole", async () => {
  const { context, page } = await fresh();
  for (const [before, after] of [
    ["ala ", "ala ma "],
    ["ala kota", "ala ma kota"],
    ["kot", "kto"],
  ]) {
    await page.$eval(
      "#keys",
      (input, [b, a]) => {
        input.value = b;
        input.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText" }));
        input.value = a;
        input.dispatchEvent(new InputEvent("input", { inputType: "insertReplacementText" }));
      },
      [before, after],
    );
    await page.waitForFunction(
      (a) => document.querySelector("#screen .editing").textContent.trimEnd() === a.trimEnd(),
      {},
      after,
    );
    assert.equal(await typedLine(page), after);
    await press(page, "Control+E");
    for (let i = 0; i < after.length; ++i) await page.keyboard.press("Backspace");
  }
  await context.close();
});
