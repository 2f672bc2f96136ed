// The page starts in every setting a browser offers: every cookie and the
// site's data blocked, a private window, and the browser's interfaces the
// page uses missing or refused one by one. Whatever the browser refuses,
// the page offers what still works, and at least a conversation kept
// nowhere.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  FIREFOX,
  launchBrowser,
  load,
  open,
  say,
  startServer,
  storedLogs,
  unkeptConversation,
  waitForEnd,
  waitForPrompt,
  waitForRow,
} from "./harness.mjs";

let server;
const profiles = [];
before(async () => (server = await startServer()));
after(async () => {
  await server.stop();
  for (const dir of profiles) fs.rmSync(dir, { recursive: true, force: true });
});

// A browser of its own, with settings its user chose.
function browserWith({ firefoxPrefs, chromiumProfile }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "trelomat-profile-"));
  profiles.push(profile);
  return launchBrowser({ firefoxPrefs, chromiumProfile, profile });
}

test("with every cookie and the site's data blocked the page says so, and Rozmowa bez zapisu works", async () => {
  const browser = await browserWith({
    firefoxPrefs: { "network.cookie.cookieBehavior": 2 },
    chromiumProfile: { profile: { default_content_setting_values: { cookies: 2 } } },
  });
  try {
    const page = await load(browser.defaultBrowserContext(), server.url);
    await unkeptConversation(page, () => page.click("#unkept-button"));
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

test("in a private window the page talks and keeps its logs while the window lasts", async () => {
  // Chromium's contexts of every other test are private ones already.
  const browser = FIREFOX
    ? await browserWith({ firefoxPrefs: { "browser.privatebrowsing.autostart": true } })
    : await launchBrowser();
  try {
    const context = FIREFOX ? browser.defaultBrowserContext() : await browser.createBrowserContext();
    const page = await open(context, server.url);
    await say(page, "Cześć");
    await waitForRow(page, "bajdak.001");
    assert.equal(Object.keys(await storedLogs(page)).length, 1);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

// Interfaces the page uses, taken away or refused as a browser that keeps
// nothing for the site refuses them.
const refuse = (what) => {
  // Not in the blank document that Firefox makes on its way to a page
  // that asks for a browsing context of its own (Cross-Origin-Opener-Policy).
  if (!isSecureContext) return;
  const denied = () => new DOMException("The operation is insecure.", "SecurityError");
  const away = {
    BroadcastChannel: () => delete window.BroadcastChannel,
    locks: () => Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }),
    serviceWorker: () => delete Navigator.prototype.serviceWorker,
  };
  const refused = {
    BroadcastChannel: () => {
      window.BroadcastChannel = function () {
        throw denied();
      };
    },
    locks: () => {
      LockManager.prototype.request = () => Promise.reject(denied());
      LockManager.prototype.query = () => Promise.reject(denied());
    },
    serviceWorker: () =>
      Object.defineProperty(Navigator.prototype, "serviceWorker", {
        get: () => {
          throw denied();
        },
      }),
  };
  for (const [name, how] of what) (how === "missing" ? away : refused)[name]();
};

const SETTINGS = [
  [
    "no Web Locks, no BroadcastChannel, no service worker",
    ["BroadcastChannel", "locks", "serviceWorker"].map((n) => [n, "missing"]),
  ],
  [
    "Web Locks, BroadcastChannel and the service worker refused",
    ["BroadcastChannel", "locks", "serviceWorker"].map((n) => [n, "refused"]),
  ],
];

for (const [how, what] of SETTINGS) {
  test(`with ${how} the page talks, stores and lists its logs`, async () => {
    const browser = await launchBrowser();
    try {
      const context = await browser.createBrowserContext();
      const page = await load(context, server.url, { init: `(${refuse})(${JSON.stringify(what)})` });
      await waitForPrompt(page);
      await say(page, "Cześć");
      await say(page, "do widzenia");
      await waitForEnd(page);
      await waitForRow(page, "bajdak.001");
      assert.deepEqual(Object.keys(await storedLogs(page)), ["bajdak.001"]);
      await page.click("#again-button");
      await waitForPrompt(page);
      await say(page, "Znowu");
      await waitForRow(page, "bajdak.002");
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
    }
  });
}
