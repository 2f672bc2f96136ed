// Runs the built page in Debian's chromium, driven by playwright-core, with a
// server of its own: Python's http.server on 127.0.0.1, as scripts/web
// serves it. Each test takes a fresh browser context, so a fresh storage.
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const PAGE_DIR =
  process.env.TRELOMAT_PAGE ?? path.resolve(HERE, "../../build-web/page");

export function findChromium() {
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error("no chromium on PATH (apt-get install chromium)");
}

export const BROWSER_FLAGS = [
  "--headless",
  "--disable-gpu",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  // The sandbox cannot start as root.
  ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
];

export function launchBrowser() {
  return chromium.launch({ executablePath: findChromium(), args: BROWSER_FLAGS });
}

// Python's http.server on a free port of 127.0.0.1, serving `dir`.
export function startServer(dir = PAGE_DIR) {
  if (!fs.existsSync(path.join(dir, "index.html"))) {
    throw new Error(`no page built in ${dir}`);
  }
  const server = spawn(
    "python3",
    ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", dir],
    { stdio: ["ignore", "pipe", "ignore"] },
  );
  return new Promise((resolve, reject) => {
    let said = "";
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error(`http.server ended with ${code}`)));
    server.stdout.on("data", (data) => {
      said += data;
      const port = /port (\d+)/.exec(said);
      if (port === null) return;
      server.stdout.removeAllListeners("data");
      server.stdout.resume();
      resolve({
        url: `http://127.0.0.1:${port[1]}/`,
        stop: () => {
          server.removeAllListeners("exit");
          server.kill();
        },
      });
    });
  });
}

// A browser and a server for a whole test file.
export async function setUp() {
  const [server, browser] = await Promise.all([startServer(), launchBrowser()]);
  return {
    server,
    browser,
    url: server.url,
    async close() {
      await browser.close();
      server.stop();
    },
  };
}

// Every page error fails the test that made it.
export function watchErrors(page) {
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => {
    if (m.type() === "error" && !m.text().includes("favicon")) errors.push(m.text());
  });
  return errors;
}

// The program waits for a line.
export function waitForPrompt(page) {
  return page.waitForSelector("#screen .editing", { state: "attached" });
}

export async function open(context, url) {
  const page = await context.newPage();
  page.errors = watchErrors(page);
  await page.goto(url);
  await waitForPrompt(page);
  return page;
}

// Presses Enter and waits for the reply and the next prompt, or for the end.
export async function enter(page) {
  const before = await page.locator("#screen .line").count();
  await page.keyboard.press("Enter");
  await page.waitForFunction((n) => {
    if (document.body.dataset.state === "ended") return true;
    const lines = document.querySelectorAll("#screen .line");
    return lines.length >= n + 2 && lines[lines.length - 1].querySelector(".editing") !== null;
  }, before);
}

export async function say(page, text) {
  await page.keyboard.type(text);
  await enter(page);
}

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

export function bells(page) {
  return page.$eval("#screen", (s) => Number(s.dataset.bells || 0));
}

export function colourOf(locator) {
  return locator.evaluate((e) => getComputedStyle(e).color);
}

// The classic 16-colour palette, as the console shows it.
export const PALETTE = {
  2: "rgb(0, 170, 0)",
  3: "rgb(0, 170, 170)",
  7: "rgb(170, 170, 170)",
  10: "rgb(85, 255, 85)",
  12: "rgb(255, 85, 85)",
  14: "rgb(255, 255, 85)",
};

// Every stored log, read straight from IndexedDB: name -> bytes.
export function storedLogs(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("trelomat", 1);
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
// name -> bytes.
export function storeLogs(page, logs) {
  return page.evaluate(
    (entries) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("trelomat", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("logs");
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const tx = request.result.transaction("logs", "readwrite");
          for (const [name, bytes] of entries) {
            tx.objectStore("logs").put(new Uint8Array(bytes), name);
          }
          tx.oncomplete = () => {
            request.result.close();
            resolve();
          };
          tx.onabort = () => reject(tx.error);
        };
      }),
    Object.entries(logs),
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

// The bytes of a log holding these lines.
export function logBytes(lines) {
  return lines.flatMap((line) => [...mazovia(line), 13, 10]);
}

export function logName(number) {
  return `bajdak.${String(number).padStart(3, "0")}`;
}
