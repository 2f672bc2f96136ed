// axe-core (WCAG 2.2, levels A and AA) finds nothing on any of the page's
// screens: the conversation beside a log being written, a log opened, the
// list while a deleted log can be brought back, the question before every
// log is deleted, the end of a conversation, and the screen of a browser
// that stores nothing.
import assert from "node:assert/strict";
import { test } from "node:test";
import { audit } from "./accessibility.mjs";
import {
  HOUR,
  deletedRow,
  load,
  logButton,
  logsBeside,
  say,
  setUpFile,
  undoFor,
  waitForEnd,
  waitForFocus,
  waitForVisible,
} from "./harness.mjs";

const run = setUpFile();

// A page with three logs from before beside the one being written.
const besideLogs = (context) => logsBeside(context, run.url, 3);

const SCREENS = [
  ["the conversation", besideLogs],
  [
    "an opened log",
    async (context) => {
      const page = await besideLogs(context);
      await page.click(logButton("bajdak.002", "read"));
      await waitForVisible(page, "#logs .view");
      return page;
    },
  ],
  [
    "the list while a deleted log can be brought back",
    async (context) => {
      const page = await besideLogs(context);
      await page.click(logButton("bajdak.002", "delete"));
      await page.waitForSelector(deletedRow("bajdak.002"));
      await undoFor(page, "bajdak.002", HOUR); // not gone while the audit runs
      return page;
    },
  ],
  [
    "the question before every log is deleted",
    async (context) => {
      const page = await besideLogs(context);
      await page.click('#logs button[data-action="delete-all"]');
      await waitForFocus(page, '#logs button[data-action="delete-all-no"]');
      return page;
    },
  ],
  [
    "the end of a conversation",
    async (context) => {
      const page = await besideLogs(context);
      await say(page, "do widzenia");
      await waitForEnd(page);
      return page;
    },
  ],
  [
    "a browser that stores nothing",
    async (context) => {
      const page = await load(context, run.url, {
        init: () => Object.defineProperty(window, "indexedDB", { value: undefined }),
      });
      await page.waitForFunction(() => document.body.dataset.state === "refused");
      await waitForVisible(page, "#logs .unavailable");
      return page;
    },
  ],
];

for (const [screen, reach] of SCREENS) {
  test(`axe-core finds nothing on ${screen}`, async () => {
    const context = await run.newContext();
    const page = await reach(context);
    assert.deepEqual(await audit(page), []);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
