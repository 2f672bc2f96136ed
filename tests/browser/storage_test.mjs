// When the browser's storage fails: the program's failure report on the
// page, the conversation ended, and nothing stored before lost.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  load,
  logBytes,
  open,
  reload,
  say,
  screenLines,
  setUp,
  storeLogs,
  storedLogs,
  textOf,
  visible,
  waitForEnd,
  waitForPrompt,
} from "./harness.mjs";

let run;
before(async () => (run = await setUp()));
after(() => run.close());

const EACCES = 2; // Emscripten's C library's numbers
const ENOSPC = 51;

test("with storage switched off the log cannot be created, and the page says why", async () => {
  const context = await run.newContext();
  const page = await load(context, run.url, {
    init: () => Object.defineProperty(window, "indexedDB", { value: undefined }),
  });
  await waitForEnd(page);
  const lines = await screenLines(page);
  assert.deepEqual(lines, [
    `Błąd wejścia/wyjścia nr ${EACCES} przy tworzeniu pliku bajdak.001: ` +
      "the browser does not let this page store files",
  ]);
  assert.equal(await visible(page, "#failure"), true);
  assert.match(await textOf(page, "#failure"), /pełna albo wyłączona/);
  assert.equal(await visible(page, "#logs .unavailable"), true);
  assert.equal(await visible(page, "#again"), true);
  await context.close();
});

// Debian's chromium gives no way to shrink a page's quota from outside
// (Storage.overrideQuotaForOrigin leaves it as it is), so the browser's
// put is made to refuse with the error a full storage gives, from the
// moment the test says so.
function fillStorageWhenAsked() {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (window.storageFull) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    return put.apply(this, args);
  };
}

test("a full storage ends the conversation with the report; what was stored stays", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url, { init: fillStorageWhenAsked });
  const earlier = { "bajdak.001": logBytes(["TY> Cześć", "JA> Elo."]) };
  await storeLogs(page, earlier);
  await reload(page);
  await say(page, "Jak się masz?");
  await say(page, "Jak masz na imię?");
  const kept = (await screenLines(page)).slice(1, 5);

  await page.evaluate(() => (window.storageFull = true));
  await page.keyboard.type("Po ile są jabłka?");
  await page.keyboard.press("Enter");
  await waitForEnd(page);
  const lines = await screenLines(page);
  assert.deepEqual(lines.slice(5), [
    "TY> Po ile są jabłka?",
    lines[6], // the reply is shown: the log is written when the next prompt is
    "TY> ",
    `Błąd wejścia/wyjścia nr ${ENOSPC} przy zapisie do pliku bajdak.002: ` +
      "the browser's storage for this page is full",
  ]);
  assert.match(lines[6], /^JA> ./);
  assert.equal(await visible(page, "#failure"), true);
  assert.equal(await visible(page, "#again"), true);

  await page.evaluate(() => (window.storageFull = false));
  const logs = await storedLogs(page);
  assert.deepEqual(logs["bajdak.001"], earlier["bajdak.001"]);
  assert.deepEqual(logs["bajdak.002"], logBytes(kept), "the turns kept before the failure");

  // The next conversation, with room again, takes the next number.
  await page.click("#again-button");
  await waitForPrompt(page);
  await say(page, "Cześć");
  assert.deepEqual(Object.keys(await storedLogs(page)), ["bajdak.001", "bajdak.002", "bajdak.003"]);
  await context.close();
});

test("a browser that refuses to open the database is storage switched off too", async () => {
  const context = await run.newContext();
  const page = await load(context, run.url, {
    init: () => {
      IDBFactory.prototype.open = function () {
        const request = {};
        setTimeout(() => {
          Object.defineProperty(request, "error", { value: new DOMException("denied", "UnknownError") });
          request.onerror?.({ target: request });
        });
        return request;
      };
    },
  });
  await waitForEnd(page);
  assert.match((await screenLines(page))[0], new RegExp(`nr ${EACCES} przy tworzeniu pliku bajdak.001: `));
  await context.close();
});
