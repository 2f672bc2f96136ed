// Runs the built page in Debian's chromium or Firefox ESR, both driven by
// puppeteer-core (chromium over its DevTools protocol, Firefox over
// WebDriver BiDi), with a server of its own: scripts/serve.py on
// 127.0.0.1, as scripts/web serves the page. TRELOMAT_BROWSER names the
// browser (chromium unless it says firefox). Each test takes a fresh
// browser context, so a fresh storage.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const PAGE_DIR = process.env.TRELOMAT_PAGE ?? path.resolve(HERE, "../../build-web/page");
const SERVER = path.resolve(HERE, "../../scripts/serve.py");
// Debian's Python, which has the brotli module of python3-brotli, as the
// build tells; a Python earlier on PATH may not have it.
const PYTHON = process.env.TRELOMAT_PYTHON || "python3";

export const BROWSER = process.env.TRELOMAT_BROWSER === "firefox" ? "firefox" : "chromium";
export const FIREFOX = BROWSER === "firefox";

function onPath(names) {
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  }
  return null;
}

export function findBrowser(browser = BROWSER) {
  const names = browser === "firefox" ? ["firefox-esr", "firefox"] : ["chromium", "chromium-browser"];
  const found = onPath(names);
  if (found === null) throw new Error(`no ${names[0]} on PATH (apt-get install ${names[0]})`);
  return found;
}

const CHROMIUM_FLAGS = [
  "--disable-gpu",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  // The sandbox cannot start as root.
  ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
];

export const VIEWPORT = { width: 1280, height: 720 };
// The same window zoomed to 200%, and a phone's window held upright.
export const ZOOMED = { width: VIEWPORT.width / 2, height: VIEWPORT.height / 2, deviceScaleFactor: 2 };
export const PHONE = { width: 360, height: 640, isMobile: true, hasTouch: true };

// How long to wait for a state before giving up: a wait is for the state,
// however long a busy machine takes to get there, and this is only how long
// to wait for one that never comes.
const WAIT_MS = 120_000;

// `reducedMotion`: the system asks for reduced motion, which each browser
// is told in its own way at launch. `preciseClock`: Firefox gives the page
// its clock to the microsecond rather than the millisecond, for the
// benchmark. `firefoxPrefs` are preferences of a Firefox run;
// `chromiumProfile` the preferences of a chromium profile made for the
// run, in the folder `profile` (its default context has them).
export function launchBrowser({
  browser = BROWSER,
  reducedMotion = false,
  preciseClock = false,
  firefoxPrefs = {},
  chromiumProfile,
  profile,
} = {}) {
  // A busy machine may take a while to start a browser.
  const common = { executablePath: findBrowser(browser), headless: true, defaultViewport: VIEWPORT, timeout: WAIT_MS };
  if (browser === "firefox") {
    return puppeteer.launch({
      ...common,
      browser: "firefox",
      extraPrefsFirefox: {
        "ui.prefersReducedMotion": reducedMotion ? 1 : 0,
        ...(preciseClock ? { "privacy.reduceTimerPrecision": false } : {}),
        ...firefoxPrefs,
      },
    });
  }
  if (chromiumProfile !== undefined) {
    fs.mkdirSync(path.join(profile, "Default"), { recursive: true });
    fs.writeFileSync(path.join(profile, "Default", "Preferences"), JSON.stringify(chromiumProfile));
  }
  return puppeteer.launch({
    ...common,
    ...(chromiumProfile !== undefined ? { userDataDir: profile } : {}),
    args: [...CHROMIUM_FLAGS, ...(reducedMotion ? ["--force-prefers-reduced-motion"] : [])],
  });
}

// scripts/serve.py on a free port of 127.0.0.1, serving `dir`. With
// `requests`, an array, each request is put there as it is answered:
// { path, status }.
export function startServer(dir = PAGE_DIR, { requests } = {}) {
  if (!fs.existsSync(path.join(dir, "index.html"))) {
    throw new Error(`no page built in ${dir}`);
  }
  const quiet = requests === undefined ? ["--quiet"] : [];
  const server = spawn(PYTHON, ["-u", SERVER, ...quiet, dir, "0"], {
    stdio: ["ignore", "pipe", requests === undefined ? "inherit" : "pipe"],
  });
  if (requests !== undefined) {
    let rest = "";
    server.stderr.on("data", (data) => {
      const lines = (rest + data).split("\n");
      rest = lines.pop();
      for (const line of lines) {
        const said = /"GET (\S+) HTTP\/[\d.]+" (\d{3})/.exec(line);
        if (said !== null) requests.push({ path: said[1], status: Number(said[2]) });
      }
    });
  }
  return new Promise((resolve, reject) => {
    let said = "";
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error(`scripts/serve.py ended with ${code}`)));
    server.stdout.on("data", (data) => {
      said += data;
      const url = /http:\/\/127\.0\.0\.1:\d+\//.exec(said);
      if (url === null) return;
      server.stdout.removeAllListeners("data");
      server.stdout.resume();
      resolve({
        url: url[0],
        stop: () =>
          new Promise((done) => {
            server.removeAllListeners("exit");
            if (server.exitCode !== null || server.signalCode !== null) {
              done();
              return;
            }
            server.on("exit", () => done());
            server.kill();
          }),
      });
    });
  });
}

// A fresh context of the browser; with `{ downloads: true }` its downloads
// go to a folder of its own, `context.downloads`, which the caller removes.
export async function newContext(browser, { downloads = false } = {}) {
  if (!downloads) return browser.createBrowserContext();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "trelomat-downloads-"));
  const context = await browser.createBrowserContext({
    downloadBehavior: { policy: "allow", downloadPath: folder },
  });
  context.downloads = folder;
  return context;
}

export function removeFolder(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
}

// A browser and a server for a whole test file. `newContext(options)`
// gives a fresh context, as newContext does; its downloads go when the run
// is closed.
export async function setUp(options = {}) {
  const [server, browser] = await Promise.all([startServer(), launchBrowser(options)]);
  const folders = [];
  return {
    server,
    browser,
    url: server.url,
    async newContext(contextOptions) {
      const context = await newContext(browser, contextOptions);
      if (context.downloads !== undefined) folders.push(context.downloads);
      return context;
    },
    async close() {
      await browser.close();
      await server.stop();
      folders.forEach(removeFolder);
    },
  };
}

// As setUp, made before the test file's first test and closed after its
// last: what setUp gives is there once the tests run.
export function setUpFile(options) {
  const run = {};
  before(async () => Object.assign(run, await setUp(options)));
  after(() => run.close());
  return run;
}

// Every page error fails the test that made it.
export function watchErrors(page) {
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(m.text());
  });
  return errors;
}

// The screen has scrolled to what the program wrote, which it does at the
// next frame, so that a click after it lands where it was aimed. A tab
// behind another draws no frames (Firefox gives it one every several
// seconds), so there is nothing to wait for in it.
function settled(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        if (document.visibilityState === "hidden") done();
        else requestAnimationFrame(() => requestAnimationFrame(done));
      }),
  );
}

// Conditions are polled on a timer, not at each frame, for the same reason.
const POLLED = { polling: 20 };

// The focus has come to rest on the element that `selector` names, where
// the page's work after a key or a click (which may first wait for the
// storage) leaves it.
export function waitForFocus(page, selector) {
  return page.waitForFunction((s) => document.activeElement?.matches(s) === true, POLLED, selector);
}

// The element is shown, or with `shown` false is not (or is not there).
export function waitForVisible(page, selector, shown = true) {
  return page.waitForFunction(
    (s, want) => (document.querySelector(s)?.checkVisibility() ?? false) === want,
    POLLED,
    selector,
    shown,
  );
}

// The program waits for a line.
export async function waitForPrompt(page) {
  await page.waitForSelector("#screen .editing");
  await settled(page);
}

export async function waitForEnd(page) {
  await page.waitForFunction(() => document.body.dataset.state === "ended", POLLED);
  await settled(page);
}

// The page's browser speaks chromium's DevTools protocol.
const devTools = (page) => page.browser().protocol === "cdp";

// A new page of the context at `url`. `init` runs in the page before its
// own scripts, at every load; `viewport` is the window's size.
export async function load(context, url, { init, viewport } = {}) {
  const page = await context.newPage();
  page.setDefaultTimeout(WAIT_MS);
  page.errors = watchErrors(page);
  // Every tab keeps its focus, as in windows side by side (Firefox's do).
  if (devTools(page))
    await (await page.createCDPSession()).send("Emulation.setFocusEmulationEnabled", { enabled: true });
  await page.evaluateOnNewDocument(countBells);
  await page.evaluateOnNewDocument(recordAnnouncements);
  if (viewport !== undefined) await page.setViewport(viewport);
  if (init !== undefined) await page.evaluateOnNewDocument(init);
  await page.goto(url);
  return page;
}

// As load, once the program waits for the first line.
export async function open(context, url, options) {
  const page = await load(context, url, options);
  await waitForPrompt(page);
  return page;
}

export async function reload(page) {
  await page.reload();
  await waitForPrompt(page);
}

// Presses Enter and waits for the reply and the next prompt, or for the end.
export async function enter(page) {
  const before = await page.$$eval("#screen .line", (lines) => lines.length);
  await page.keyboard.press("Enter");
  await page.waitForFunction(
    (n) => {
      if (document.body.dataset.state === "ended") return true;
      const lines = document.querySelectorAll("#screen .line");
      return lines.length >= n + 2 && lines[lines.length - 1].querySelector(".editing") !== null;
    },
    POLLED,
    before,
  );
  await settled(page);
}

export async function say(page, text) {
  await page.keyboard.type(text);
  await enter(page);
}

// A key with modifiers, as "Control+V".
export async function press(page, keys) {
  const parts = keys.split("+");
  const key = parts.pop();
  for (const modifier of parts) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
}

// Pastes text into the focused element through the system's clipboard, as
// a user would: Ctrl+C in a text area of its own puts the very text there
// (the copy event's own data, so that CR LF and NUL stay as they are),
// then Ctrl+V. No browser needs a permission for it.
export async function paste(page, text) {
  await page.evaluate((t) => {
    const from = document.createElement("textarea");
    from.id = "clipboard-source";
    from.value = "-";
    window.pasteTarget = document.activeElement;
    document.body.append(from);
    from.addEventListener("copy", (e) => {
      e.clipboardData.setData("text/plain", t);
      e.preventDefault();
    });
    from.focus();
    from.select();
  }, text);
  await press(page, "Control+C");
  await page.evaluate(() => {
    document.getElementById("clipboard-source").remove();
    window.pasteTarget.focus();
  });
  await press(page, "Control+V");
}

// What a phone's keyboard sends, which no physical key does. Chromium's
// DevTools protocol has an input method; WebDriver BiDi has none, so in
// Firefox the same events are made in the page.
export const phone = {
  // A word being composed, shown but not yet given to the program.
  async compose(page, text) {
    if (devTools(page)) {
      const cdp = await page.createCDPSession();
      await cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
      return;
    }
    await page.$eval(
      "#keys",
      (input, t) => {
        if (input.dataset.composedFrom === undefined) {
          input.dataset.composedFrom = input.value;
          input.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
        }
        input.value = input.dataset.composedFrom + t;
        input.dispatchEvent(
          new InputEvent("input", { inputType: "insertCompositionText", data: t, isComposing: true }),
        );
      },
      text,
    );
  },
  // The composed word given, or text put in as a keyboard's word is.
  async insertText(page, text) {
    if (devTools(page)) {
      const cdp = await page.createCDPSession();
      await cdp.send("Input.insertText", { text });
      return;
    }
    await page.$eval(
      "#keys",
      (input, t) => {
        if (input.dataset.composedFrom !== undefined) {
          input.value = input.dataset.composedFrom + t;
          delete input.dataset.composedFrom;
          input.dispatchEvent(
            new InputEvent("input", { inputType: "insertCompositionText", data: t, isComposing: true }),
          );
          input.dispatchEvent(new CompositionEvent("compositionend", { data: t }));
          return;
        }
        document.execCommand("insertText", false, t);
      },
      text,
    );
  },
  // A key that names itself only "Unidentified", as a phone's do.
  async unidentifiedKey(page, type) {
    if (devTools(page)) {
      const cdp = await page.createCDPSession();
      await cdp.send("Input.dispatchKeyEvent", { type, key: "Unidentified", keyCode: 229 });
      return;
    }
    await page.$eval(
      "#keys",
      (input, t) =>
        input.dispatchEvent(
          new KeyboardEvent(t === "keyDown" ? "keydown" : "keyup", {
            key: "Unidentified",
            keyCode: 229,
            bubbles: true,
            cancelable: true,
          }),
        ),
      type,
    );
  },
  // The keyboard's Backspace: beforeinput of deleteContentBackward, then,
  // unless the page takes it, the element's own edit.
  async backspace(page) {
    await phone.unidentifiedKey(page, "keyDown");
    await page.$eval("#keys", (input) => {
      const key = new InputEvent("beforeinput", {
        inputType: "deleteContentBackward",
        cancelable: true,
        bubbles: true,
      });
      if (input.dispatchEvent(key)) document.execCommand("delete", false);
    });
    await phone.unidentifiedKey(page, "keyUp");
  },
};

// The text of every screen line, the one being typed without its cursor.
export function screenLines(page) {
  return page.$$eval("#screen .line", (lines) =>
    lines.map((line) => {
      const copy = line.cloneNode(true);
      const cursor = copy.querySelector(".cursor");
      if (cursor !== null && cursor.textContent === " ") cursor.remove();
      return copy.textContent;
    }),
  );
}

// What the line being typed holds now.
export async function typedLine(page) {
  const lines = await screenLines(page);
  return lines[lines.length - 1].slice("TY> ".length);
}

// The text before the cursor on the line being typed.
export function beforeCursor(page) {
  return page.$eval("#screen .editing", (e) => (e.firstChild?.nodeType === 3 ? e.firstChild.data : ""));
}

// The bells the page has shown, counted as a person sees them: each one is
// a flash of the whole screen (web/screen.js), counted as it starts.
export function bells(page) {
  return page.evaluate(() => window.bellsSeen);
}

// Counts the flashes of the screen, from the page's first moment, and keeps
// the last one, which lasts a moment: `window.lastFlash`, to be looked at
// whenever the test gets to it.
function countBells() {
  window.bellsSeen = 0;
  const animate = Element.prototype.animate;
  Element.prototype.animate = function (...args) {
    const animation = animate.apply(this, args);
    if (this.id === "screen") {
      ++window.bellsSeen;
      window.lastFlash = animation;
    }
    return animation;
  };
}

// What the page has given screen readers to read out, from its first
// moment: the text of each line put in the live region, which holds it
// only for a while.
export function announced(page) {
  return page.evaluate(() => window.announced);
}

function recordAnnouncements() {
  window.announced = [];
  const record = (changes) => {
    for (const change of changes) for (const line of change.addedNodes) window.announced.push(line.textContent);
  };
  // The region is watched from the moment it is parsed.
  const finder = new MutationObserver(() => {
    const region = document.getElementById("announce");
    if (region === null) return;
    finder.disconnect();
    new MutationObserver(record).observe(region, { childList: true });
  });
  finder.observe(document, { childList: true, subtree: true });
}

// The screen as the bell's last flash begins. The flash is over in a
// moment, perhaps before the test looks: its clock is stopped and set back
// to its start, where it shows as it did then, and let run out again.
export function flashStart(page) {
  return page.$eval("#screen", (screen) => {
    const flash = window.lastFlash;
    if (flash === undefined || flash.effect.target !== screen) return null;
    flash.pause();
    flash.currentTime = 0;
    const s = getComputedStyle(screen);
    const seen = { background: s.backgroundColor, outline: `${s.outlineStyle} ${s.outlineColor}` };
    flash.finish();
    return seen;
  });
}

export function visible(page, selector) {
  return page.$eval(selector, (e) => e.checkVisibility()).catch(() => false);
}

export function textOf(page, selector) {
  return page.$eval(selector, (e) => e.textContent);
}

// The words of an element, its white space as a reader sees it.
export function wordsOf(page, selector) {
  return page.$eval(selector, (e) => e.textContent.replace(/\s+/g, " ").trim());
}

// Every word the page shows beside the conversation, as one reads them
// (not what it gives screen readers alone).
export function wordsBeside(page) {
  return page.$$eval("main > :not(.terminal, .unseen)", (elements) =>
    elements
      .filter((e) => e.checkVisibility())
      .map((e) => e.innerText.replace(/\s+/g, " ").trim())
      .filter((words) => words !== "")
      .join(" "),
  );
}

// What the page says while the browser keeps nothing for it, in each of
// its states: not a word of a log being kept.
const UNKEPT_LIST =
  "Sygnał dźwiękowy Zapisy rozmów " +
  "Pamięć przeglądarki jest dla tej strony niedostępna, więc żadna rozmowa nie jest zapisywana " +
  "i nie ma tu zapisów rozmów.";
const UNKEPT_TALK = "Ta rozmowa nie jest zapisywana: nic z niej nie zostanie zachowane.";
// The refusal, and what a conversation kept nowhere keeps: the words
// around the button that offers one.
export const REFUSAL_WORDS = [
  "Przeglądarka nie pozwala tej stronie niczego zapisywać, więc rozmowy nie zostaną zapisane " +
    "w plikach o nazwach od bajdak.001 do bajdak.999.",
  "Nic z takiej rozmowy nie zostanie zachowane.",
];
export const UNKEPT_WORDS = {
  refused: `${REFUSAL_WORDS[0]} Rozmowa bez zapisu ${REFUSAL_WORDS[1]} ${UNKEPT_LIST}`,
  talking: `${UNKEPT_TALK} ${UNKEPT_LIST}`,
  ended:
    `${UNKEPT_TALK} Koniec rozmowy. Następną zaczniesz przyciskiem Nowa rozmowa albo klawiszem Enter; ` +
    `jeśli przeglądarka pozwoli ją zapisać, zostanie zapisana w nowym pliku, a jeśli nie, strona znów ` +
    `zaproponuje rozmowę bez zapisu. ${UNKEPT_LIST}`,
};

// A conversation kept nowhere, from the browser's refusal to its end, and
// what the page says at each step; `begin` starts it from the refusal.
export async function unkeptConversation(page, begin) {
  await page.waitForFunction(() => document.body.dataset.state === "refused");
  await waitForVisible(page, "#logs .unavailable");
  assert.deepEqual(await screenLines(page), [], "no conversation started by itself");
  assert.equal(await wordsBeside(page), UNKEPT_WORDS.refused);
  await begin();
  await waitForPrompt(page);
  assert.equal(await wordsBeside(page), UNKEPT_WORDS.talking);
  await say(page, "Cześć");
  assert.match((await screenLines(page)).at(-2), /^JA> ./, "a reply");
  await say(page, "do widzenia");
  await waitForEnd(page);
  assert.equal(await wordsBeside(page), UNKEPT_WORDS.ended, "no failure: nothing was to be kept");
}

export function colourOf(page, selector) {
  return page.$eval(selector, (e) => getComputedStyle(e).color);
}

// The classic 16-colour palette, as the console shows it.
export const PALETTE = {
  0: "rgb(0, 0, 0)",
  1: "rgb(0, 0, 170)",
  2: "rgb(0, 170, 0)",
  3: "rgb(0, 170, 170)",
  4: "rgb(170, 0, 0)",
  5: "rgb(170, 0, 170)",
  6: "rgb(170, 85, 0)",
  7: "rgb(170, 170, 170)",
  8: "rgb(85, 85, 85)",
  9: "rgb(85, 85, 255)",
  10: "rgb(85, 255, 85)",
  11: "rgb(85, 255, 255)",
  12: "rgb(255, 85, 85)",
  13: "rgb(255, 85, 255)",
  14: "rgb(255, 255, 85)",
  15: "rgb(255, 255, 255)",
};

// The list's row of a log, and one of its buttons.
export const logRow = (name) => `#logs tr[data-name="${name}"]`;
export const logButton = (name, action) => `${logRow(name)} button[data-action="${action}"]`;

export function waitForRow(page, name) {
  return page.waitForSelector(logRow(name));
}

// The log's Usuń can be pressed, or with `can` false cannot: a tab, this
// one or another, is writing the log.
export function waitForDeletable(page, name, can = true) {
  return page.waitForFunction(
    (s, want) => document.querySelector(s)?.disabled === !want,
    POLLED,
    logButton(name, "delete"),
    can,
  );
}

export function waitForNoRow(page, name) {
  return page.waitForFunction((s) => document.querySelector(s) === null, POLLED, logRow(name));
}

// A deleted log's row, and its Cofnij.
export const deletedRow = (name) => `#logs tr[data-deleted="${name}"]`;
export const undoButton = (name) => `${deletedRow(name)} button[data-action="undo"]`;

// A deleted log can be brought back for `ms` from now, in every tab, as
// though it had been deleted then: the test's steps take what time they
// take, and one that waits for the time to be over need not wait long.
export function undoFor(page, name, ms) {
  return page.evaluate(
    (n, left) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("trelomat");
        request.onsuccess = () => {
          const tx = request.result.transaction("deleted", "readwrite");
          const store = tx.objectStore("deleted");
          store.get(n).onsuccess = (e) => store.put({ ...e.target.result, until: Date.now() + left }, n);
          tx.oncomplete = () => (request.result.close(), resolve());
          tx.onabort = () => reject(tx.error);
        };
        request.onerror = () => reject(request.error);
      }),
    name,
    ms,
  );
}

export const HOUR = 3_600_000;

// The time to bring a deleted log back is over: its row has gone.
export function waitForUndoOver(page, name) {
  return page.waitForFunction(
    (s) => document.querySelector(s) === null,
    { ...POLLED, timeout: 60_000 },
    deletedRow(name),
  );
}

// A file the page downloaded into the context's folder, once it is whole.
export async function downloaded(context, name) {
  const file = path.join(context.downloads, name);
  for (;;) {
    const names = fs.readdirSync(context.downloads);
    const partial = names.some((n) => n.endsWith(".crdownload") || n.endsWith(".part"));
    if (names.includes(name) && !partial) return file;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Every stored log, read straight from IndexedDB: name -> bytes.
export function storedLogs(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("trelomat");
        request.onupgradeneeded = () => request.result.createObjectStore("logs");
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const logs = {};
          const tx = request.result.transaction("logs", "readonly");
          const cursor = tx.objectStore("logs").openCursor();
          cursor.onsuccess = () => {
            const c = cursor.result;
            if (c === null) return;
            logs[c.key] = Array.from(new Uint8Array(c.value));
            c.continue();
          };
          tx.oncomplete = () => {
            request.result.close();
            resolve(logs);
          };
        };
      }),
  );
}

// Puts logs into the page's storage as another conversation would have:
// name -> bytes; and with `details` (name -> { size, time }) what the list
// keeps of them, as the page would have kept it.
export function storeLogs(page, logs, details = {}) {
  return page.evaluate(
    (entries, known) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("trelomat");
        request.onupgradeneeded = () => request.result.createObjectStore("logs");
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const tx = request.result.transaction(known.length > 0 ? ["logs", "details"] : "logs", "readwrite");
          for (const [name, bytes] of entries) {
            tx.objectStore("logs").put(new Uint8Array(bytes), name);
          }
          for (const [name, d] of known) tx.objectStore("details").put(d, name);
          tx.oncomplete = () => {
            request.result.close();
            resolve();
          };
          tx.onabort = () => reject(tx.error);
        };
      }),
    Object.entries(logs),
    Object.entries(details),
  );
}

// Mazovia bytes of the Polish letters.
const POLISH = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
const MAZOVIA = [134, 141, 145, 146, 164, 162, 158, 166, 167, 143, 149, 144, 156, 165, 163, 152, 160, 161];

export function mazovia(text) {
  return Array.from(text, (c) => {
    const i = POLISH.indexOf(c);
    if (i >= 0) return MAZOVIA[i];
    if (c.charCodeAt(0) > 126) throw new Error(`no Mazovia byte here for ${c}`);
    return c.charCodeAt(0);
  });
}

// A log's line end, as the program writes it: CR LF.
const LOG_LINE_END = [13, 10];

// The bytes of a log holding these lines.
export function logBytes(lines) {
  return lines.flatMap((line) => [...mazovia(line), ...LOG_LINE_END]);
}

// A stored log's lines, each the Latin-1 text of its Mazovia bytes, without
// their ends; the last is what follows the last line end ("" after a whole
// line).
export function logLines(bytes) {
  return Buffer.from(bytes)
    .toString("latin1")
    .split(String.fromCharCode(...LOG_LINE_END));
}

export function logName(number) {
  return `bajdak.${String(number).padStart(3, "0")}`;
}

// A page beside `count` logs from before, bajdak.002 on: its first
// conversation left bajdak.001 at a reload after a turn, the one going on
// writes the next after them.
export async function logsBeside(context, url, count, options) {
  const page = await open(context, url, options);
  await say(page, "Cześć");
  const earlier = {};
  for (let n = 2; n <= count + 1; ++n) earlier[logName(n)] = logBytes([`TY> log ${n}`, "JA> Tak."]);
  await storeLogs(page, earlier);
  await reload(page);
  await waitForRow(page, logName(count + 1));
  return page;
}
