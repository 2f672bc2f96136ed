// The list of logs as people use it: the text read where they look, the
// keys back in the conversation after every button, a delete that can be
// undone and the focus after it, every log in one zip, a question before
// all are deleted, a log as UTF-8 text, the sizes of things on a phone, and
// what the page says with no log or with every name taken.
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { unzipSync } from "fflate";
import { buttonNames, contrast, spoken } from "./accessibility.mjs";
import {
  PALETTE,
  PHONE,
  VIEWPORT,
  deletedRow,
  downloaded,
  enter,
  logBytes,
  logButton,
  logRow,
  logName,
  open,
  reload,
  say,
  screenLines,
  setUpFile,
  storeLogs,
  storedLogs,
  HOUR,
  textOf,
  typedLine,
  undoButton,
  undoFor,
  visible,
  waitForEnd,
  waitForFocus,
  waitForDeletable,
  waitForNoRow,
  waitForPrompt,
  waitForRow,
  waitForVisible,
  logLines,
  logsBeside,
} from "./harness.mjs";

const run = setUpFile();
const withLogs = (context, count, options) => logsBeside(context, run.url, count, options);

// The same with bajdak.002 deleted, which can be brought back.
async function withOneDeleted(context, count, options) {
  const page = await withLogs(context, count, options);
  await page.click(logButton("bajdak.002", "delete"));
  await page.waitForSelector(deletedRow("bajdak.002"));
  return page;
}

test("Pokaż shows the text where one is looking, Zamknij closes it, and typing goes on", async () => {
  const context = await run.newContext();
  const page = await withLogs(context, 30);
  await page.click(logButton("bajdak.031", "read"));
  await page.waitForSelector("#logs .view:not([hidden])");
  const box = await page.$eval("#logs .view", (v) => {
    const r = v.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, height: innerHeight };
  });
  assert.ok(box.top >= 0 && box.top < box.height, `the viewer at ${box.top} of ${box.height}`);
  assert.equal(await textOf(page, "#logs .view pre"), "TY> log 31\nJA> Tak.\n");
  await waitForFocus(page, "#keys");
  await page.keyboard.type("ala ma kota");
  assert.equal(await typedLine(page), "ala ma kota");
  // Back at the conversation, with the lines before the typed one in view.
  await page.waitForFunction(() => {
    const lines = [...document.querySelectorAll("#screen .line")].slice(-2);
    return lines.every((l) => l.getBoundingClientRect().top >= 0 && l.getBoundingClientRect().bottom <= innerHeight);
  });

  await page.click('#logs .view button[data-action="close"]');
  await waitForVisible(page, "#logs .view", false);
  await waitForFocus(page, "#keys");
  await page.keyboard.type("!");
  assert.equal(await typedLine(page), "ala ma kota!");
  await context.close();
});

test("after every button of the list the keys go back to the conversation", async () => {
  const context = await run.newContext({ downloads: true });
  const page = await withLogs(context, 2);
  const buttons = [
    logButton("bajdak.002", "read"),
    '#logs .view button[data-action="close"]',
    logButton("bajdak.002", "download"),
    logButton("bajdak.002", "text"),
    '#logs button[data-action="download-all"]',
    '#logs button[data-action="delete-all"]',
    '#logs button[data-action="delete-all-no"]',
    "#sound",
  ];
  for (const [i, button] of buttons.entries()) {
    await page.click(button);
    if (button.endsWith('"delete-all"]')) {
      // The question takes the keys: its answer.
      await waitForFocus(page, '#logs .question button[data-action="delete-all-no"]');
      continue;
    }
    await waitForFocus(page, "#keys");
    await page.keyboard.type(`ala ma kota ${i}`);
    assert.equal(await typedLine(page), `ala ma kota ${i}`, button);
    await enter(page);
  }
  const lines = await screenLines(page);
  assert.equal(lines.filter((l) => /^TY> ala ma kota \d$/.test(l)).length, buttons.length - 1);
  await downloaded(context, "bajdak.zip");
  assert.deepEqual(
    fs.readdirSync(context.downloads).sort(),
    ["bajdak.002", "bajdak.002.txt", "bajdak.zip"],
    "each download once",
  );
  assert.deepEqual(Object.keys(await storedLogs(page)), ["bajdak.001", "bajdak.002", "bajdak.003", "bajdak.004"]);
  await context.close();
});

test("a deleted log can be brought back for a while; the keys go to the next log, or the conversation", async () => {
  const context = await run.newContext();
  const page = await withLogs(context, 3);
  const before = await storedLogs(page);
  await page.click(logButton("bajdak.002", "delete"));
  await waitForNoRow(page, "bajdak.002");
  await waitForFocus(page, `${logButton("bajdak.003", "delete")}[aria-label="Usuń bajdak.003"]`);
  assert.equal(await textOf(page, `${deletedRow("bajdak.002")} td`), "usunięty");
  assert.match(await textOf(page, `${deletedRow("bajdak.002")} .time-left`), /^jeszcze przez \d+ s$/);
  // Heard on the way to Cofnij: what it does, and for how long it can.
  const undo = await spoken(page, undoButton("bajdak.002"));
  assert.deepEqual(
    { ...undo, description: undo.description.replace(/\d+/, "N") },
    {
      role: "button",
      name: "Cofnij usunięcie bajdak.002",
      description: "Możesz go przywrócić jeszcze przez N s",
    },
  );
  await undoFor(page, "bajdak.002", HOUR);
  assert.deepEqual(Object.keys(await storedLogs(page)), ["bajdak.001", "bajdak.003", "bajdak.004", "bajdak.005"]);

  await page.click('#logs tr[data-deleted="bajdak.002"] button[data-action="undo"]');
  await waitForRow(page, "bajdak.002");
  assert.deepEqual(await storedLogs(page), before, "back as it was");
  assert.equal(await page.$('#logs tr[data-deleted="bajdak.002"]'), null);

  // The last one deleted: nothing after it, the keys go to the conversation.
  await page.click(logButton("bajdak.004", "delete"));
  await waitForNoRow(page, "bajdak.004");
  await waitForFocus(page, "#keys");
  await context.close();
});

// Where each button of a log's row is on the page, by its name, to a
// tenth of a pixel (Firefox's layout moves a row by some millionths).
function buttonPlaces(page) {
  return page.$$eval("#logs tr[data-name] button", (buttons) =>
    Object.fromEntries(
      buttons.map((b) => {
        const r = b.getBoundingClientRect();
        const tenth = (n) => Math.round(n * 10) / 10;
        return [b.getAttribute("aria-label"), { x: tenth(r.x + scrollX), y: tenth(r.y + scrollY) }];
      }),
    ),
  );
}

// The height of each row of the list, by its log's name.
function rowHeights(page) {
  return page.$$eval("#logs tbody tr", (rows) =>
    Object.fromEntries(
      rows.map((tr) => [
        tr.dataset.name ?? tr.dataset.deleted,
        Math.round(tr.getBoundingClientRect().height * 10) / 10,
      ]),
    ),
  );
}

for (const [where, viewport, lines] of [
  ["on a desktop", VIEWPORT, "its buttons on one line, so that a wrap would show"],
  ["on a phone", PHONE, "its buttons under its name"],
]) {
  test(`${where}, while a deleted log can be brought back the other rows keep their places: no button moves or wraps`, async () => {
    const context = await run.newContext();
    const page = await withLogs(context, 4, { viewport });
    const before = await buttonPlaces(page);
    const heights = await rowHeights(page);
    for (const name of ["bajdak.001", "bajdak.005"]) {
      const row = Object.entries(before).filter(([label]) => label.includes(name));
      const first = await page.$eval(logRow(name), (tr) => tr.querySelector("th").getBoundingClientRect().y + scrollY);
      const onOneLine = row.every(([, place]) => place.y === row[0][1].y);
      assert.ok(viewport === PHONE ? row[0][1].y > first : onOneLine, `${name}: ${lines}`);
    }
    for (const name of ["bajdak.002", "bajdak.003"]) {
      await page.click(logButton(name, "delete"));
      await page.waitForSelector(deletedRow(name));
      await undoFor(page, name, HOUR); // still there when measured
      const now = await buttonPlaces(page);
      const others = Object.fromEntries(Object.entries(before).filter(([label]) => label in now));
      assert.deepEqual(now, others, `after ${name}`);
      assert.deepEqual(await rowHeights(page), heights, `the rows' heights after ${name}`);
    }
    await context.close();
  });
}

for (const [where, viewport] of [
  ["on a desktop", VIEWPORT],
  ["on a phone", PHONE],
]) {
  test(`${where} the list is a table whose columns are named for screen readers`, async () => {
    const context = await run.newContext();
    const page = await withOneDeleted(context, 2, { viewport });
    assert.equal((await spoken(page, "#logs table")).role, "table");
    const headers = [];
    for (const n of [1, 2, 3, 4]) {
      const { role, name } = await spoken(page, `#logs thead th:nth-child(${n})`);
      headers.push(`${role} ${name}`);
    }
    assert.deepEqual(headers, [
      "columnheader Nazwa",
      "columnheader Rozmiar",
      "columnheader Ostatnia zmiana",
      "columnheader Działania",
    ]);
    for (const row of [logRow("bajdak.001"), deletedRow("bajdak.002")])
      assert.deepEqual(await spoken(page, `${row} th`), {
        role: "rowheader",
        name: row.match(/bajdak\.\d+/)[0],
        description: "",
      });
    // Every row fills the four columns, a deleted log's too.
    const columns = await page.$$eval("#logs tbody tr", (rows) =>
      rows.map((tr) => [...tr.cells].reduce((n, cell) => n + cell.colSpan, 0)),
    );
    assert.deepEqual(columns, [4, 4, 4, 4]);
    await context.close();
  });
}

test("Usuń wszystkie asks in a dialog read out with its question, and no two buttons share a name", async () => {
  const context = await run.newContext();
  const page = await withOneDeleted(context, 2);
  await page.click('#logs button[data-action="delete-all"]');
  await waitForFocus(page, '#logs .question button[data-action="delete-all-no"]');
  assert.deepEqual(await spoken(page, "#logs .question"), {
    role: "alertdialog",
    name: "Usuwanie wszystkich zapisów rozmów",
    description: "Usunąć 2 zapisy rozmów (zapis trwającej rozmowy zostanie zachowany)? Tego nie da się cofnąć.",
  });
  assert.equal(
    await page.evaluate(() => document.querySelector("#logs .question").contains(document.activeElement)),
    true,
    "the keys in the dialog",
  );
  const names = await buttonNames(page);
  assert.ok(names.includes("Tak, usuń") && names.includes("Usuń wszystkie"), names.join(", "));
  assert.deepEqual(
    names.filter((name, i) => names.indexOf(name) !== i),
    [],
    "each name once",
  );
  await context.close();
});

test("what the list says of a log being written or deleted, and a Usuń that cannot be pressed, read at 4.5:1 or more", async () => {
  const context = await run.newContext();
  const page = await withOneDeleted(context, 1);
  const texts = await page.$$eval(
    "#logs .why, #logs .deleted th, #logs .deleted td:not(.actions), #logs .deleted .time-left, #logs button:disabled",
    (elements) =>
      elements.map((e) => {
        const s = getComputedStyle(e);
        const fill =
          s.backgroundColor === "rgba(0, 0, 0, 0)"
            ? getComputedStyle(document.body).backgroundColor
            : s.backgroundColor;
        return { words: e.textContent, colour: s.color, fill };
      }),
  );
  assert.deepEqual(
    texts.map((t) => t.words),
    ["bajdak.002", "usunięty", texts[2].words, "Usuń", "Ta rozmowa jeszcze trwa"],
  );
  for (const { words, colour, fill } of texts) {
    assert.ok(contrast(colour, fill) >= 4.5, `${words}: ${colour} on ${fill}, ${contrast(colour, fill).toFixed(2)}:1`);
  }
  await context.close();
});

test("Pobierz wszystkie gives every log in one zip, each with its bytes and its UTF-8 text beside", async () => {
  const context = await run.newContext({ downloads: true });
  const page = await withLogs(context, 3);
  await say(page, "Zażółć gęślą jaźń");
  await page.click('#logs button[data-action="download-all"]');
  const zip = unzipSync(fs.readFileSync(await downloaded(context, "bajdak.zip")));
  const stored = await storedLogs(page);
  assert.deepEqual(
    Object.keys(zip).sort(),
    Object.keys(stored).flatMap((name) => [name, `${name}.txt`]),
  );
  for (const [name, bytes] of Object.entries(stored)) assert.deepEqual([...zip[name]], bytes, name);
  assert.equal(Buffer.from(zip["bajdak.002.txt"]).toString("utf8"), "TY> log 2\nJA> Tak.\n");
  assert.equal(Buffer.from(zip["bajdak.005.txt"]).toString("utf8").split("\n")[0], "TY> Zażółć gęślą jaźń");
  await context.close();
});

test("a log is downloaded as UTF-8 text too, as trelomat-log shows it", async () => {
  const context = await run.newContext({ downloads: true });
  const page = await open(context, run.url);
  await say(page, "Zażółć gęślą jaźń");
  await say(page, "do widzenia");
  const shown = (await screenLines(page)).slice(1, 5);
  await waitForEnd(page);
  await page.click(logButton("bajdak.001", "text"));
  const text = fs.readFileSync(await downloaded(context, "bajdak.001.txt"), "utf8");
  assert.equal(text, shown.join("\n") + "\n");
  await context.close();
});

test("Usuń wszystkie asks first, then deletes every log but those being written", async () => {
  const context = await run.newContext();
  const page = await withLogs(context, 4);
  await page.click('#logs button[data-action="delete-all"]');
  await waitForVisible(page, "#logs .question");
  assert.equal(
    await textOf(page, "#logs .question .words"),
    "Usunąć 5 zapisów rozmów (zapis trwającej rozmowy zostanie zachowany)? Tego nie da się cofnąć.",
    "the running one not counted",
  );
  await page.click('#logs button[data-action="delete-all-no"]');
  await waitForVisible(page, "#logs .question", false);
  assert.equal(Object.keys(await storedLogs(page)).length, 6, "nothing deleted");

  await page.click('#logs button[data-action="delete-all"]');
  await page.click('#logs button[data-action="delete-all-yes"]');
  await waitForNoRow(page, "bajdak.005");
  assert.deepEqual(Object.keys(await storedLogs(page)), ["bajdak.006"], "this tab's own conversation stays");
  await waitForVisible(page, "#logs .outcome");
  assert.equal(await textOf(page, "#logs .outcome"), "Usunięto 5 zapisów rozmów; 1 zapis trwającej rozmowy został.");
  await waitForVisible(page, '#logs button[data-action="delete-all"]', false); // nothing left that could go
  await context.close();
});

test("with no log stored the list says so", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await waitForRow(page, "bajdak.001");
  assert.equal(await visible(page, "#logs .empty"), false);
  await say(page, "do widzenia");
  await waitForEnd(page);
  await waitForDeletable(page, "bajdak.001");
  await page.click(logButton("bajdak.001", "delete"));
  await waitForNoRow(page, "bajdak.001");
  await waitForVisible(page, "#logs .empty");
  assert.equal(await textOf(page, "#logs .empty"), "Nie ma zapisanych rozmów.");
  assert.equal(await visible(page, "#logs .tools"), false, "nothing to download or delete");
  await context.close();
});

test("on a phone the list's buttons are at least 24 px high and apart, and sizes keep to one line", async () => {
  const context = await run.newContext();
  const page = await withLogs(context, 3, { viewport: PHONE });
  await storeLogs(page, { "bajdak.002": logBytes(Array(20).fill("TY> Jak się masz?")) });
  await reload(page);
  await page.waitForFunction(
    () => document.querySelector('#logs tr[data-name="bajdak.002"] .size').textContent === "380 B",
  );
  const layout = await page.$$eval("#logs button, #again button, #logs .size, #logs .time", (elements) =>
    elements
      .filter((e) => e.checkVisibility())
      .map((e) => {
        const r = e.getBoundingClientRect();
        const lineHeight = parseFloat(getComputedStyle(e).lineHeight);
        return {
          button: e.tagName === "BUTTON",
          text: e.textContent,
          x: r.x,
          y: r.y,
          w: r.width,
          h: r.height,
          lineHeight,
        };
      }),
  );
  const buttons = layout.filter((e) => e.button);
  assert.ok(buttons.length >= 4 * 4, `${buttons.length} buttons`);
  for (const b of buttons) assert.ok(b.h >= 24 && b.w >= 24, `${b.text}: ${b.w} × ${b.h}`);
  for (const [i, a] of buttons.entries()) {
    for (const b of buttons.slice(i + 1)) {
      const apart = Math.hypot(a.x + a.w / 2 - (b.x + b.w / 2), a.y + a.h / 2 - (b.y + b.h / 2));
      const overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      assert.ok(apart >= 24 && !overlap, `${a.text} and ${b.text}: ${apart.toFixed(1)} px apart`);
    }
  }
  for (const t of layout.filter((e) => !e.button)) {
    assert.ok(t.h < 1.5 * t.lineHeight, `"${t.text}" on one line (${t.h} px)`);
  }
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), "no sideways scroll");
  await context.close();
});

test("on a phone a tapped button of the list, or the bell's switch, leaves the keys where they are: no keyboard comes up over it", async () => {
  const context = await run.newContext({ downloads: true });
  const page = await withLogs(context, 2, { viewport: PHONE });
  const keysInConversation = () => page.evaluate(() => document.activeElement.id === "keys");
  // Each tap, and the state that its work has come to, the focus too.
  const taps = [
    [logButton("bajdak.002", "read"), () => waitForVisible(page, "#logs .view")],
    ['#logs .view button[data-action="close"]', () => waitForVisible(page, "#logs .view", false)],
    [logButton("bajdak.002", "download"), () => downloaded(context, "bajdak.002")],
    ["#sound", () => page.waitForFunction(() => !document.getElementById("sound").checked)],
  ];
  for (const [control, done] of taps) {
    await page.tap(control);
    await done();
    assert.equal(await keysInConversation(), false, control);
  }
  // A tap on the screen brings them back, and the phone's keyboard with them.
  await page.tap("#screen");
  await waitForFocus(page, "#keys");
  await page.keyboard.type("ala");
  assert.equal(await typedLine(page), "ala");
  await context.close();
});

test("with every name taken the page points to the list; a delete offers a conversation again", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  const all = {};
  for (let n = 1; n <= 999; ++n) all[logName(n)] = logBytes(["TY> x", "JA> Y."]);
  await storeLogs(page, all);
  await page.reload();
  await waitForEnd(page);
  await page.waitForFunction(() => !document.getElementById("all-taken").hidden);
  assert.equal(await visible(page, "#again"), false, "no conversation offered that cannot start");
  assert.match(await textOf(page, "#all-taken"), /Wszystkie nazwy od bajdak\.001 do\s+bajdak\.999 są zajęte\./);
  await page.keyboard.press("Enter");
  await waitForFocus(page, "#logs-heading");

  await page.click(logButton("bajdak.007", "delete"));
  await page.waitForSelector(undoButton("bajdak.007"));
  await undoFor(page, "bajdak.007", 0); // a conversation may take it once it cannot come back
  await page.waitForFunction(() => !document.getElementById("again").hidden);
  assert.equal(await visible(page, "#all-taken"), false);
  await page.click("#again-button");
  await waitForPrompt(page);
  await say(page, "Cześć");
  assert.equal((await storedLogs(page))["bajdak.007"].length > 0, true, "the freed name");
  await context.close();
});

test("a delete, then Enter: Cofnij still brings the log back, and new conversations here and in another tab take other names", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  await say(page, "Pierwsza rozmowa");
  await say(page, "do widzenia");
  await waitForEnd(page);
  const first = (await storedLogs(page))["bajdak.001"];
  await waitForDeletable(page, "bajdak.001");
  await page.click(logButton("bajdak.001", "delete"));
  await page.waitForSelector(undoButton("bajdak.001"));
  assert.match(
    await textOf(page, `${deletedRow("bajdak.001")} .time-left`),
    /^jeszcze przez \d+ s$/,
    "how long, on screen",
  );
  await undoFor(page, "bajdak.001", HOUR);
  await waitForFocus(page, "#keys");

  await page.keyboard.press("Enter"); // as the page invites: "przyciskiem Nowa rozmowa albo klawiszem Enter"
  await waitForPrompt(page);
  const other = await open(context, run.url);
  await say(page, "Druga rozmowa");
  await say(other, "Trzecia rozmowa");
  const meanwhile = await storedLogs(page);
  assert.deepEqual(Object.keys(meanwhile), ["bajdak.002", "bajdak.003"]);
  assert.equal(await visible(page, undoButton("bajdak.001")), true, "Cofnij still there");

  await page.click(undoButton("bajdak.001"));
  await waitForRow(page, "bajdak.001");
  assert.deepEqual(
    await storedLogs(page),
    { ...meanwhile, "bajdak.001": first },
    "back as it was, the new ones unchanged",
  );
  await say(page, "Dalej druga");
  assert.equal(logLines((await storedLogs(page))["bajdak.002"])[2], "TY> Dalej druga");
  await context.close();
});

test("Usuń wszystkie is offered only when something can go, and says so when nothing could", async () => {
  const context = await run.newContext();
  const a = await open(context, run.url);
  await say(a, "Cześć");
  await waitForRow(a, "bajdak.001");
  assert.equal(await visible(a, '#logs button[data-action="delete-all"]'), false, "only the running log");

  await say(a, "do widzenia");
  await waitForEnd(a);
  await a.click("#again-button");
  await waitForPrompt(a);
  await a.waitForSelector('#logs button[data-action="delete-all"]', { visible: true });
  await a.click('#logs button[data-action="delete-all"]');
  await waitForVisible(a, "#logs .question");
  assert.equal(
    await textOf(a, "#logs .question .words"),
    "Usunąć 1 zapis rozmowy (zapis trwającej rozmowy zostanie zachowany)? Tego nie da się cofnąć.",
  );

  // While A asks, another tab deletes the one log that could go.
  const b = await open(context, run.url);
  await waitForRow(b, "bajdak.001");
  await waitForDeletable(b, "bajdak.001");
  await b.click(logButton("bajdak.001", "delete"));
  await b.waitForSelector(undoButton("bajdak.001"));
  await undoFor(b, "bajdak.001", HOUR);
  await waitForNoRow(a, "bajdak.001");
  await a.click('#logs button[data-action="delete-all-yes"]');
  await a.waitForSelector("#logs .outcome", { visible: true });
  assert.equal(
    await textOf(a, "#logs .outcome"),
    "Nie usunięto żadnego zapisu rozmowy: wszystkie te rozmowy jeszcze trwają.",
  );
  assert.deepEqual(Object.keys(await storedLogs(a)), ["bajdak.002", "bajdak.003"]);
  await waitForVisible(a, '#logs button[data-action="delete-all"]', false);
  assert.equal(await visible(a, undoButton("bajdak.001")), true, "what was deleted before can still come back");
  await context.close();
});

test("Escape closes the log on view and the question; an opened log is announced while the keys stay in the conversation", async () => {
  const context = await run.newContext();
  const page = await withLogs(context, 2);
  await page.click(logButton("bajdak.002", "read"));
  await page.waitForSelector("#logs .view:not([hidden])");
  await page.waitForFunction(() =>
    window.announced.some((said) => said.startsWith("Otwarto zapis rozmowy bajdak.002.")),
  );
  assert.equal(await page.$eval("#logs .view", (v) => v.getAttribute("role")), "region");
  await waitForFocus(page, "#keys");
  await page.keyboard.type("ala");
  await page.keyboard.press("Escape");
  await waitForVisible(page, "#logs .view", false);
  assert.equal(await typedLine(page), "ala", "Escape typed nothing");

  await page.click('#logs button[data-action="delete-all"]');
  await waitForFocus(page, '#logs .question button[data-action="delete-all-no"]');
  await page.keyboard.press("Escape");
  await waitForVisible(page, "#logs .question", false);
  await waitForFocus(page, "#keys");
  await page.keyboard.type(" ma kota");
  assert.equal(await typedLine(page), "ala ma kota");
  assert.equal(Object.keys(await storedLogs(page)).length, 4, "nothing deleted");
  await context.close();
});

// Whether each element is whole inside the window.
function inWindow(page, selector) {
  return page.$$eval(selector, (elements) =>
    elements.map((e) => {
      const r = e.getBoundingClientRect();
      return r.top >= 0 && r.bottom <= innerHeight;
    }),
  );
}

// The ways to close a log: the button clicked, or pressed from the keyboard,
// or Escape wherever the keys are.
const CLOSE = '#logs .view button[data-action="close"]';
const CLOSINGS = [
  ["Zamknij clicked", (page) => page.click(CLOSE)],
  [
    "Zamknij pressed with Enter",
    async (page) => {
      await page.focus(CLOSE);
      await page.keyboard.press("Enter");
    },
  ],
  ["Escape", (page) => page.keyboard.press("Escape")],
];

for (const [where, viewport] of [
  ["on a phone", PHONE],
  ["on a desktop", VIEWPORT],
]) {
  test(`${where} a log closed takes the page back to the conversation, the line being typed in view`, async () => {
    const context = await run.newContext();
    const page = await withLogs(context, 30, { viewport });
    await page.keyboard.type("ala");
    for (const [how, close] of CLOSINGS) {
      await page.click(logButton("bajdak.030", "read"));
      await waitForVisible(page, "#logs .view");
      await waitForFocus(page, "#keys");
      assert.deepEqual(await inWindow(page, "#screen .line:last-child"), [false], `${how}: down at the list first`);
      await close(page);
      await waitForVisible(page, "#logs .view", false);
      await waitForFocus(page, "#keys");
      // The page moves before the keys come back: nothing is left to wait for.
      assert.deepEqual(await inWindow(page, "#screen .line:nth-last-child(-n + 2)"), [true, true], how);
    }
    await page.keyboard.type(" ma kota");
    assert.equal(await typedLine(page), "ala ma kota");
    await context.close();
  });
}

test("from the keyboard the bell's switch wears the buttons' focus ring", async () => {
  const context = await run.newContext();
  const page = await open(context, run.url);
  const downloadAll = '#logs button[data-action="download-all"]';
  await waitForVisible(page, downloadAll);
  const ring = (selector) =>
    page.$eval(selector, (e) => {
      const s = getComputedStyle(e);
      return `${s.outlineStyle} ${s.outlineWidth} ${s.outlineColor} ${s.outlineOffset}`;
    });
  await page.keyboard.press("Tab"); // from the typing line, the next control
  await waitForFocus(page, "#sound");
  const switchRing = await ring("#sound");
  await page.keyboard.press("Tab");
  await waitForFocus(page, downloadAll);
  const buttonRing = await ring(downloadAll);
  assert.equal(buttonRing, `solid 2px ${PALETTE[14]} 2px`, "the page's yellow ring");
  assert.equal(switchRing, buttonRing);
  await context.close();
});

// The date and time a zip entry carries, as its central directory says it
// (the DOS form: local time, to two seconds): name -> Date.
function zipTimes(zip) {
  const times = {};
  const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  for (let at = 0; at + 46 <= zip.length; ++at) {
    if (view.getUint32(at, true) !== 0x02014b50) continue;
    const time = view.getUint16(at + 12, true);
    const date = view.getUint16(at + 14, true);
    const name = Buffer.from(zip.subarray(at + 46, at + 46 + view.getUint16(at + 28, true))).toString();
    times[name] = new Date(
      1980 + (date >> 9),
      ((date >> 5) & 15) - 1,
      date & 31,
      time >> 11,
      (time >> 5) & 63,
      (time & 31) * 2,
    );
  }
  return times;
}

test("each file of Pobierz wszystkie carries the time of its log's last write", async () => {
  const context = await run.newContext({ downloads: true });
  const page = await withLogs(context, 2);
  const times = { "bajdak.002": new Date(2001, 1, 3, 4, 5, 6), "bajdak.003": new Date(2019, 10, 12, 13, 14, 16) };
  await page.evaluate(
    (entries) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("trelomat");
        request.onsuccess = () => {
          const tx = request.result.transaction("details", "readwrite");
          for (const [name, size, time] of entries) tx.objectStore("details").put({ size, time }, name);
          tx.oncomplete = () => (request.result.close(), resolve());
          tx.onabort = () => reject(tx.error);
        };
      }),
    Object.entries(times).map(([name, time]) => [name, 20, time.getTime()]),
  );
  await say(page, "Zażółć gęślą jaźń");
  const written = Date.now();
  await page.click('#logs button[data-action="download-all"]');
  const carried = zipTimes(fs.readFileSync(await downloaded(context, "bajdak.zip")));
  for (const [name, time] of Object.entries(times)) {
    assert.deepEqual(carried[name], time, name);
    assert.deepEqual(carried[`${name}.txt`], time, `${name}.txt`);
  }
  const last = carried["bajdak.004"].getTime();
  assert.ok(last <= written && last > written - 60_000, `the running log's last turn, ${carried["bajdak.004"]}`);
  await context.close();
});

test("the program's version is shown under the list, on a desktop and on a phone", async () => {
  const context = await run.newContext();
  for (const viewport of [VIEWPORT, PHONE]) {
    const page = await open(context, run.url, { viewport });
    await waitForPrompt(page);
    assert.equal(await textOf(page, "footer .version"), `TRELOMAT, wersja ${process.env.TRELOMAT_VERSION}`);
    assert.ok(await visible(page, "footer .version"));
    const [list, version] = await page.$$eval(["#logs", "footer .version"].join(","), (elements) =>
      elements.map((e) => e.getBoundingClientRect().toJSON()),
    );
    assert.ok(version.top >= list.bottom, "under the list");
    assert.ok(version.right <= viewport.width, "within the window");
    await page.close();
  }
  await context.close();
});
