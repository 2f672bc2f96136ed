// Several tabs of the page at once: a log being written in one tab cannot
// be deleted from another, no name is ever written by two tabs, a log is
// free again once its tab is gone, and every tab's list follows the
// others' writes.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  logButton,
  logRow,
  open,
  say,
  setUpFile,
  storedLogs,
  textOf,
  waitForEnd,
  waitForDeletable,
  waitForNoRow,
  waitForPrompt,
  waitForRow,
  HOUR,
  undoFor,
  logLines,
} from "./harness.mjs";

const run = setUpFile();

const firstLines = (logs) =>
  Object.fromEntries(
    Object.entries(logs).map(([name, bytes]) => [name, logLines(bytes).filter((l) => l.startsWith("TY> "))]),
  );

function deleteButton(page, name) {
  return page.$eval(logButton(name, "delete"), (b) => ({
    disabled: b.disabled,
    why: b.closest("tr").querySelector(".why")?.textContent ?? "",
  }));
}

test("a log written in another tab cannot be deleted, even past its disabled button; no name is shared", async () => {
  const context = await run.newContext();
  const a = await open(context, run.url);
  await say(a, "do widzenia"); // A's bajdak.001 is finished
  await waitForEnd(a);
  const b = await open(context, run.url);
  await say(b, "Jestem B"); // B writes bajdak.002

  await waitForRow(a, "bajdak.002");
  await waitForDeletable(a, "bajdak.002", false);
  assert.deepEqual(await deleteButton(a, "bajdak.002"), { disabled: true, why: "Ta rozmowa trwa w innej karcie" });

  // A delete that races with the writer: the button taken as enabled.
  await a.$eval(logButton("bajdak.002", "delete"), (button) => {
    button.disabled = false;
    button.click();
  });
  await waitForDeletable(a, "bajdak.002", false);
  assert.ok((await a.$(logRow("bajdak.002"))) !== null, "still listed");

  // A's next conversation takes a name of its own.
  await a.click("#again-button");
  await waitForPrompt(a);
  await say(a, "Jestem A");
  await say(b, "Dalej B");
  assert.deepEqual(firstLines(await storedLogs(a)), {
    "bajdak.001": ["TY> do widzenia"],
    "bajdak.002": ["TY> Jestem B", "TY> Dalej B"],
    "bajdak.003": ["TY> Jestem A"],
  });
  await context.close();
});

test("a log is free again once the tab writing it is gone, and the lists say so", async () => {
  const context = await run.newContext();
  const a = await open(context, run.url);
  const b = await open(context, run.url);
  await say(b, "Jestem B");
  await waitForRow(a, "bajdak.002");
  await waitForDeletable(a, "bajdak.002", false);
  await b.close(); // as a crash would: no word from the tab
  await waitForDeletable(a, "bajdak.002");
  assert.deepEqual(await deleteButton(a, "bajdak.002"), { disabled: false, why: "" });
  await a.click(logButton("bajdak.002", "delete"));
  await waitForNoRow(a, "bajdak.002");
  await undoFor(a, "bajdak.002", HOUR);
  assert.deepEqual(Object.keys(await storedLogs(a)), ["bajdak.001"]);

  // The next tab leaves the deleted one's name while it can be brought
  // back, and A's own is still A's.
  const c = await open(context, run.url);
  await say(c, "Jestem C");
  assert.deepEqual(Object.keys(firstLines(await storedLogs(a))), ["bajdak.001", "bajdak.003"]);
  assert.deepEqual(await deleteButton(a, "bajdak.001"), { disabled: true, why: "Ta rozmowa jeszcze trwa" });
  await context.close();
});

test("every tab's list follows each log's real size and the time of its last turn", async () => {
  const context = await run.newContext();
  const a = await open(context, run.url);
  const b = await open(context, run.url);
  const rowOf = (page, name) =>
    page.$eval(logRow(name), (tr) => ({
      size: tr.querySelector(".size").textContent,
      time: tr.querySelector("time").textContent,
      at: Date.parse(tr.querySelector("time").dateTime),
    }));
  const sizeIn = async (page, name) => `${(await storedLogs(page))[name].length} B`;

  for (const line of ["Jestem B", "Jak się masz?"]) {
    const before = Date.now();
    await say(b, line);
    const size = await sizeIn(b, "bajdak.002");
    await a.waitForFunction(
      (s, size) => document.querySelector(s)?.querySelector(".size").textContent === size,
      {},
      logRow("bajdak.002"),
      size,
    );
    const row = await rowOf(a, "bajdak.002");
    assert.equal(row.size, size);
    assert.match(row.time, /^\d\d\.\d\d\.\d{4} \d\d:\d\d$/);
    assert.ok(row.at >= before - 1000 && row.at <= Date.now() + 1000, "the time of the last turn");
    // The same in the writer's own list.
    await b.waitForFunction(
      (s, size) => document.querySelector(s).textContent === size,
      {},
      `${logRow("bajdak.002")} .size`,
      size,
    );
  }
  assert.equal((await rowOf(a, "bajdak.001")).size, "0 B", "A's own, still empty");
  await context.close();
});

test("a log deleted in another tab leaves no text on view here", async () => {
  const context = await run.newContext();
  const a = await open(context, run.url);
  await say(a, "Cześć");
  await say(a, "do widzenia");
  const b = await open(context, run.url);
  await waitForRow(b, "bajdak.001");
  await a.click(logButton("bajdak.001", "read"));
  await a.waitForSelector("#logs .view:not([hidden])");
  assert.match(await textOf(a, "#logs .view pre"), /^TY> Cześć\n/);
  await b.click(logButton("bajdak.001", "delete"));
  await a.waitForSelector("#logs .view", { hidden: true });
  await waitForNoRow(a, "bajdak.001");
  await context.close();
});
