// When the browser's storage fails: refused from the start, full, or
// cleared while the page is open. The program's failure report on the
// page, a sentence saying what happened, nothing stored before lost, and
// the next conversation stored again once the storage is back.
import assert from "node:assert/strict";
import { test } from "node:test";
import { spoken } from "./accessibility.mjs";
import {
  FIREFOX,
  PALETTE,
  REFUSAL_WORDS,
  load,
  logBytes,
  open,
  reload,
  say,
  screenLines,
  setUpFile,
  storeLogs,
  storedLogs,
  UNKEPT_WORDS,
  unkeptConversation,
  wordsBeside,
  wordsOf,
  visible,
  waitForEnd,
  waitForFocus,
  waitForPrompt,
  logLines,
} from "./harness.mjs";

const run = setUpFile();

const ENOSPC = 51; // Emscripten's C library's numbers
const ESTALE = 72;

const REFUSALS = [
  ["no IndexedDB at all", () => Object.defineProperty(window, "indexedDB", { value: undefined })],
  [
    "the database refused to open",
    () => {
      IDBFactory.prototype.open = function () {
        const request = {};
        setTimeout(() => {
          Object.defineProperty(request, "error", { value: new DOMException("denied", "UnknownError") });
          request.onerror?.({ target: request });
        });
        return request;
      };
    },
  ],
];

// What a screen reader says of the button that the refusal's screen gives
// the keys to: what it does, and what the refusal means.
const REFUSAL_SPOKEN = { role: "button", name: "Rozmowa bez zapisu", description: REFUSAL_WORDS.join(" ") };

for (const [how, refuse] of REFUSALS) {
  test(`storage refused from the start (${how}): the page says so, offers a conversation kept nowhere, and promises no log`, async () => {
    const context = await run.newContext();
    const page = await load(context, run.url, { init: refuse });
    await unkeptConversation(page, async () => {
      assert.equal(await page.evaluate(() => document.activeElement.id), "unkept-button");
      assert.deepEqual(await spoken(page, "#unkept-button"), REFUSAL_SPOKEN, "read out as the keys come to it");
      await page.keyboard.press("Enter");
    });

    // The next one asks the browser again, and is refused again.
    await page.click("#again-button");
    await page.waitForFunction(() => document.body.dataset.state === "refused");
    assert.equal(await wordsBeside(page), UNKEPT_WORDS.refused, "nothing said of the one that ended");

    // With the focus nowhere, as after a click on the page's margin, Tab
    // goes to what the page offers, not to keys that no conversation takes.
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press("Tab");
    await waitForFocus(page, "#unkept-button, #sound");
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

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
    `Błąd wejścia/wyjścia nr ${ENOSPC} przy zapisywaniu do pliku bajdak.002: ` +
      "Pamięć przeglądarki dla tej strony jest pełna",
  ]);
  assert.match(lines[6], /^JA> ./);
  assert.equal(
    await page.$eval("#screen .report span", (e) => getComputedStyle(e).color),
    PALETTE[7],
    "the report in the console's own grey",
  );
  assert.equal(await visible(page, "#failure"), true);
  assert.match(await wordsOf(page, "#failure"), /pamięć dla tej strony jest pełna\. Usuń stare zapisy rozmów/);
  assert.equal(await visible(page, "#again"), true);

  await page.evaluate(() => (window.storageFull = false));
  const logs = await storedLogs(page);
  assert.deepEqual(logs["bajdak.001"], earlier["bajdak.001"]);
  assert.deepEqual(logs["bajdak.002"], logBytes(kept), "the turns kept before the failure");

  // The next conversation, with room again, takes the next number.
  await page.click("#again-button");
  await waitForPrompt(page);
  assert.equal(await visible(page, "#failure"), false);
  await say(page, "Cześć");
  assert.deepEqual(Object.keys(await storedLogs(page)), ["bajdak.001", "bajdak.002", "bajdak.003"]);
  await context.close();
});

// Ways the storage goes while a conversation is being stored: another tab
// deletes the database (it is not kept waiting by this one), or the
// browser clears the site's data, which only chromium's protocol can ask
// for from outside.
const CLEARINGS = [
  [
    "another tab deletes the database",
    async (context, _page) => {
      const other = await load(context, `${run.url}fflate-LICENSE.txt`);
      const outcome = await other.evaluate(
        () =>
          new Promise((resolve) => {
            const request = indexedDB.deleteDatabase("trelomat");
            request.onsuccess = () => resolve("deleted");
            request.onerror = () => resolve("failed");
            // Fired only when a connection stays open after it was told.
            request.onblocked = () => resolve("kept waiting");
          }),
      );
      assert.equal(outcome, "deleted");
      await other.close();
    },
  ],
  ...(FIREFOX
    ? []
    : [
        [
          "the browser clears the site's data",
          async (context, page) => {
            const cdp = await page.createCDPSession();
            await cdp.send("Storage.clearDataForOrigin", {
              origin: new URL(run.url).origin,
              storageTypes: "indexeddb",
            });
          },
        ],
      ]),
];

for (const [how, clear] of CLEARINGS) {
  test(`storage cleared while the page is open (${how}): the report says so, the next conversation is stored`, async () => {
    const context = await run.newContext();
    const page = await open(context, run.url);
    await say(page, "Cześć");
    await clear(context, page);
    await page.keyboard.type("Jak się masz?");
    await page.keyboard.press("Enter");
    await waitForEnd(page);
    assert.equal(
      (await screenLines(page)).at(-1),
      `Błąd wejścia/wyjścia nr ${ESTALE} przy zapisywaniu do pliku bajdak.001: ` +
        "Dane strony zostały wyczyszczone w trakcie rozmowy",
    );
    assert.match(await wordsOf(page, "#failure"), /Dane strony zostały wyczyszczone w trakcie rozmowy/);
    assert.doesNotMatch(await wordsOf(page, "#failure"), /pełna|nie pozwala|nienaruszone/);

    await page.click("#again-button");
    await waitForPrompt(page);
    await say(page, "Dzień dobry");
    const logs = await storedLogs(page);
    assert.deepEqual(Object.keys(logs), ["bajdak.001"], "a fresh database");
    assert.equal(logLines(logs["bajdak.001"])[0], "TY> Dzie\xa4 dobry");
    await page.waitForSelector('#logs tr[data-name="bajdak.001"]');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
