// The logs in the browser's storage: their numbers across reloads, the list
// (read, download, delete), all 999 taken, and two tabs at once.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { test } from "node:test";
import {
  downloaded,
  logBytes,
  logButton,
  logName,
  open,
  reload,
  say,
  screenLines,
  setUpFile,
  storeLogs,
  storedLogs,
  textOf,
  visible,
  waitForEnd,
  waitForNoRow,
  waitForPrompt,
  waitForRow,
  waitForUndoOver,
  HOUR,
  undoFor,
  logLines,
} from "./harness.mjs";

const run = setUpFile();

test("each load takes the first free number; a deleted log's number once it cannot be brought back", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await say(page, "Cześć");
  await reload(page); // in the middle of the first conversation
  await say(page, "Hej");
  await say(page, "do widzenia");
  await reload(page);
  const logs = await storedLogs(page);
  assert.deepEqual(Object.keys(logs), ["bajdak.001", "bajdak.002", "bajdak.003"]);
  assert.equal(logs["bajdak.003"].length, 0, "the new one, still empty");
  const first = (await screenLines(page)).length;
  assert.equal(first, 2);

  await page.click(logButton("bajdak.001", "delete"));
  await waitForNoRow(page, "bajdak.001");
  await undoFor(page, "bajdak.001", HOUR);
  await reload(page); // bajdak.003, empty, goes with the page
  await say(page, "Znowu");
  const meanwhile = await storedLogs(page);
  assert.deepEqual(Object.keys(meanwhile), ["bajdak.002", "bajdak.003"], "bajdak.001 can still be brought back");
  assert.equal(logLines(meanwhile["bajdak.003"])[0], "TY> Znowu");

  await undoFor(page, "bajdak.001", 0);
  await waitForUndoOver(page, "bajdak.001");
  await reload(page);
  await say(page, "Jeszcze raz");
  const again = await storedLogs(page);
  assert.deepEqual(Object.keys(again), ["bajdak.001", "bajdak.002", "bajdak.003"]);
  assert.equal(logLines(again["bajdak.001"])[0], "TY> Jeszcze raz");
  await context.close();
});

test("an empty log that no tab writes gives its number to the next conversation; a log with a turn never does", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await say(page, "Cześć"); // bajdak.001 stays
  const turn = logBytes(["TY> x", "JA> Y."]);
  // A tab that went before its first turn, its log left behind; and a log
  // with a turn whose details, as an earlier page kept them, say nothing.
  const nothing = { size: 0, time: Date.now() };
  await storeLogs(page, { "bajdak.002": [], "bajdak.003": turn }, { "bajdak.002": nothing, "bajdak.003": nothing });
  await reload(page);
  await say(page, "Znowu");
  const logs = await storedLogs(page);
  assert.deepEqual(Object.keys(logs), ["bajdak.001", "bajdak.002", "bajdak.003"]);
  assert.equal(logLines(logs["bajdak.002"])[0], "TY> Znowu");
  assert.deepEqual([...logs["bajdak.003"]], turn);
  await context.close();
});

test("a downloaded log is the program's bytes: Mazovia, CR LF, the lines as shown", async () => {
  const context = await run.newContext({ downloads: true });
  const page = await open(context, run.url);
  await say(page, "Zażółć gęślą jaźń");
  await say(page, "Po ile są jabłka?");
  await say(page, "do widzenia");
  const shown = (await screenLines(page)).slice(1, 7);
  await waitForRow(page, "bajdak.001");

  await page.click(logButton("bajdak.001", "download"));
  const file = await downloaded(context, "bajdak.001");
  const bytes = [...fs.readFileSync(file)];
  assert.deepEqual(bytes, logBytes(shown));
  assert.deepEqual(
    bytes.slice(0, 21),
    [84, 89, 62, 32, 90, 97, 167, 162, 146, 141, 32, 103, 145, 158, 108, 134, 32, 106, 97, 166, 164],
  );
  // The console build's log reader shows it as the page did.
  if (process.env.TRELOMAT_LOG) {
    const text = execFileSync(process.env.TRELOMAT_LOG, [file], { encoding: "utf8" });
    assert.equal(text, shown.join("\n") + "\n");
  }
  await context.close();
});

test("a log is read on the page as text, by the program's own conversion", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  // A log from elsewhere: a lone LF, a control byte, no last line end.
  await storeLogs(page, { "bajdak.007": [...logBytes(["TY> Cześć"]), 74, 65, 10, 27, 65, 162] });
  await say(page, "Jak się masz?");
  await say(page, "do widzenia");
  const shown = (await screenLines(page)).slice(1, 5);

  await page.click(logButton("bajdak.001", "read"));
  await page.waitForSelector("#logs .view:not([hidden])");
  assert.equal(await textOf(page, "#logs .view h3"), "bajdak.001");
  assert.equal(await textOf(page, "#logs .view pre"), shown.join("\n") + "\n");

  await page.click(logButton("bajdak.007", "read"));
  await page.waitForFunction(() => document.querySelector("#logs .view h3").textContent === "bajdak.007");
  assert.equal(await textOf(page, "#logs .view pre"), "TY> Cześć\nJA\n\ufffdAó\n");

  // A deleted log's text does not stay on view.
  await page.click(logButton("bajdak.007", "delete"));
  await waitForNoRow(page, "bajdak.007");
  assert.equal(await visible(page, "#logs .view"), false);
  assert.equal(await page.$("#logs .view"), null, "the viewer gone with it");
  await context.close();
});

test("the list shows every log with its size; the one being written cannot be deleted", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await storeLogs(page, { "bajdak.002": logBytes(["TY> a", "JA> B."]) });
  await say(page, "a");
  await reload(page);
  await waitForRow(page, "bajdak.003");
  const rows = await page.$$eval("#logs tbody tr", (trs) =>
    trs.map((tr) => [tr.dataset.name, tr.children[1].textContent, tr.querySelector('[data-action="delete"]').disabled]),
  );
  assert.equal(rows.length, 3);
  assert.deepEqual(rows[1], ["bajdak.002", "15 B", false]);
  assert.deepEqual(rows[2], ["bajdak.003", "0 B", true], "this page's own conversation");
  await context.close();
});

test("with all 999 logs stored the page says so, creates nothing, and lets logs be deleted", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await say(page, "do widzenia"); // bajdak.001 is this one
  const all = {};
  for (let n = 2; n <= 999; ++n) all[logName(n)] = logBytes(["TY> x", "JA> Y."]);
  await storeLogs(page, all);

  await page.reload();
  await waitForEnd(page);
  assert.deepEqual(await screenLines(page), ["Usuń jakiś plik BZDYK.000 !"]);
  assert.equal(
    await page.$eval("#screen .line span", (e) => getComputedStyle(e).color),
    "rgb(170, 170, 170)",
    "the console's own colour",
  );
  assert.equal(Object.keys(await storedLogs(page)).length, 999);

  await waitForRow(page, "bajdak.500");
  await page.click(logButton("bajdak.500", "delete"));
  await waitForNoRow(page, "bajdak.500");
  await undoFor(page, "bajdak.500", 0); // a conversation may take it once it cannot come back
  await page.waitForSelector("#again-button", { visible: true }); // a name is free
  await page.click("#again-button");
  await waitForPrompt(page);
  await say(page, "Cześć");
  const logs = await storedLogs(page);
  assert.equal(Object.keys(logs).length, 999);
  assert.equal(logs["bajdak.500"].length > 0, true, "the freed number");
  await context.close();
});

test("two tabs open at once write two different logs", async () => {
  const context = await run.newContext();
  const [a, b] = await Promise.all([open(context, run.url), open(context, run.url)]);
  await say(a, "Jestem A");
  await say(b, "Jestem B");
  await say(a, "do widzenia");
  await say(b, "do widzenia");
  const logs = await storedLogs(a);
  const firstLines = Object.values(logs).map((bytes) => logLines(bytes)[0]);
  assert.equal(firstLines.length, 2);
  assert.deepEqual(firstLines.sort(), ["TY> Jestem A", "TY> Jestem B"]);
  await context.close();
});

test("a tab that finds a number free which another tab then takes goes on to the next", async () => {
  const context = await run.newContext();
  const a = await open(context, run.url);
  await say(a, "Jestem A");
  // The second tab's first look at the names comes too early: it sees none.
  const b = await open(context, run.url, {
    init: () => {
      const getAllKeys = IDBObjectStore.prototype.getAllKeys;
      let looked = false;
      IDBObjectStore.prototype.getAllKeys = function (...args) {
        if (looked) return getAllKeys.apply(this, args);
        looked = true;
        return getAllKeys.call(this, IDBKeyRange.only("none yet"));
      };
    },
  });
  await say(b, "Jestem B");
  await say(a, "do widzenia");
  await say(b, "do widzenia");
  const logs = await storedLogs(a);
  const first = (name) => logLines(logs[name])[0];
  assert.deepEqual(Object.keys(logs), ["bajdak.001", "bajdak.002"]);
  assert.equal(first("bajdak.001"), "TY> Jestem A");
  assert.equal(first("bajdak.002"), "TY> Jestem B");
  await context.close();
});

test("a name that another tab holds before it has stored its log is passed over", async () => {
  const context = await run.newContext();
  // A tab of the site that holds bajdak.001's lock and has stored nothing yet.
  const holder = await context.newPage();
  await holder.goto(new URL("no-such-page", run.url).href);
  await holder.evaluate(
    () =>
      new Promise((held) =>
        navigator.locks.request("trelomat-log bajdak.001", () => {
          held();
          return new Promise(() => {});
        }),
      ),
  );
  const page = await open(context, run.url);
  await say(page, "Jestem B");
  await say(page, "do widzenia");
  const logs = await storedLogs(page);
  assert.deepEqual(Object.keys(logs), ["bajdak.002"]);
  assert.equal(logLines(logs["bajdak.002"])[0], "TY> Jestem B");
  await context.close();
});

// Polls `check` until it holds; the state it looks for stays once reached.
async function until(check, what) {
  for (const deadline = Date.now() + 60_000; !(await check());) {
    if (Date.now() > deadline) throw new Error(`never: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test("reloads before the first turn leave no log behind; a log with a turn always stays", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  for (let i = 0; i < 3; ++i) await reload(page);
  await until(async () => Object.keys(await storedLogs(page)).length === 1, "only the running log stored");
  const [running] = Object.keys(await storedLogs(page));
  await waitForRow(page, running);
  await page.waitForFunction(() => document.querySelectorAll("#logs tbody tr").length === 1);

  await say(page, "Cześć");
  await reload(page);
  await say(page, "Hej");
  await reload(page);
  await until(async () => Object.keys(await storedLogs(page)).length === 3, "two with a turn, and the running one");
  const logs = await storedLogs(page);
  const lines = Object.values(logs).map((bytes) => logLines(bytes)[0]);
  assert.deepEqual(lines.sort(), ["", "TY> Cze\x9e\x8d", "TY> Hej"]);
  await context.close();
});
