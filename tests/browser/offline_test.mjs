// The page as an installed application: its files kept from the first
// visit by its service worker, so that it opens, talks and stores offline;
// a new build's files in place of the old; a manifest that makes it
// installable; and a Content-Security-Policy that lets it run nothing but
// its own files and its WebAssembly.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";
import {
  FIREFOX,
  PAGE_DIR,
  downloaded,
  launchBrowser,
  newContext,
  open,
  reload,
  say,
  screenLines,
  startServer,
  storedLogs,
  logLines,
  removeFolder,
  waitForPrompt,
} from "./harness.mjs";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

let browser;
before(async () => (browser = await launchBrowser()));
after(() => browser.close());

// Waits for the page's service worker to have kept every file and to
// serve the page.
async function kept(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// Runs `work(site, context)` beside a copy of the built page, served by a
// server of its own, which the test may stop or change (`site.dir`,
// `site.url`, `site.stop()`), in a fresh context; then leaves nothing
// behind. `requests` is startServer's, `serve` a server of another kind,
// `downloads` newContext's; with `installable` the context is the
// browser's default one, not a private one, which chromium would not
// install from (the server's port makes the site a new one).
async function withServedCopy(work, { requests, serve = startServer, downloads = false, installable = false } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "trelomat-page-"));
  fs.cpSync(PAGE_DIR, dir, { recursive: true });
  let server;
  let context;
  try {
    server = await serve(dir, { requests });
    context = installable ? browser.defaultBrowserContext() : await newContext(browser, { downloads });
    await work({ dir, url: server.url, stop: () => server.stop() }, context);
  } finally {
    if (!installable) await context?.close();
    await server?.stop();
    removeFolder(dir);
    if (context?.downloads !== undefined) removeFolder(context.downloads);
  }
}

test("offline, a reload opens the page from what its first visit kept; it talks, stores and zips", () =>
  withServedCopy(
    async (site, context) => {
      const page = await open(context, site.url);
      await kept(page);
      await site.stop();
      assert.equal(
        await page.evaluate(() =>
          fetch("trelomat.wasm", { cache: "no-store" }).then(
            () => "served",
            () => "no server",
          ),
        ),
        "served",
        "by the worker alone",
      );
      await reload(page);
      await say(page, "Cześć");
      await say(page, "Do widzenia");
      const logs = await storedLogs(page);
      // The first visit's log had no turn, and went with it.
      assert.deepEqual(Object.keys(logs), ["bajdak.001"]);
      assert.equal(logLines(logs["bajdak.001"])[0], "TY> Cze\x9e\x8d");
      await page.click('#logs button[data-action="download-all"]');
      await downloaded(context, "bajdak.zip");
      assert.deepEqual(page.errors, []);
    },
    { downloads: true },
  ));

test("a new build's files take the place of those kept, named by their content", () =>
  withServedCopy(async (site, context) => {
    const page = await open(context, site.url);
    await kept(page);
    const cacheNames = () => page.evaluate(() => caches.keys());
    const [first] = await cacheNames();
    assert.match(first, /^trelomat-[0-9a-f]{16}$/);

    // A build that changes one file, and the worker written again for it.
    fs.appendFileSync(path.join(site.dir, "index.html"), "<!-- the next build -->\n");
    execFileSync("python3", [
      path.join(ROOT, "cmake/tools/page_worker.py"),
      path.join(ROOT, "web/service_worker.js"),
      site.dir,
    ]);
    await reload(page); // the browser finds the new worker
    await page.waitForFunction(
      (old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
      {},
      first,
    );
    await reload(page);
    const html = await page.evaluate(() => fetch("./").then((r) => r.text()));
    assert.match(html, /the next build/);
    assert.deepEqual(page.errors, []);
  }));

// A host that lets the browser keep every file for a day, as many do: the
// browser then reuses what it holds without asking, unless told to ask.
// `types` changes what it says some files are.
function cachingServer(dir, types = {}) {
  const TYPES = {
    ".html": "text/html",
    ".js": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain",
    ...types,
  };
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname.slice(1) || "index.html";
    const file = path.join(dir, path.basename(name));
    if (!fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const st = fs.statSync(file);
    const etag = `"${st.mtimeMs}-${st.size}"`;
    const headers = {
      ETag: etag,
      "Cache-Control": "max-age=86400",
      "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
    };
    if (request.headers["if-none-match"] === etag) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, headers).end(fs.readFileSync(file));
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () =>
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        stop: () => new Promise((done) => server.close(done)),
      }),
    ),
  );
}

test("a host that does not say application/wasm still gets the program running", () =>
  withServedCopy(
    async (site, context) => {
      const page = await open(context, site.url);
      await say(page, "Dzień dobry");
      assert.ok(
        (await screenLines(page)).some((line) => line.startsWith("JA> ")),
        "a reply",
      );
      assert.deepEqual(page.errors, []);
    },
    { serve: (dir) => cachingServer(dir, { ".wasm": "application/octet-stream" }) },
  ));

test("a new build's worker from a host that lets files be kept takes the new files, not the browser's old copies", () =>
  withServedCopy(
    async (site, context) => {
      const page = await open(context, site.url);
      await kept(page);
      const [first] = await page.evaluate(() => caches.keys());

      fs.appendFileSync(path.join(site.dir, "index.html"), "<!-- the next build -->\n");
      execFileSync("python3", [
        path.join(ROOT, "cmake/tools/page_worker.py"),
        path.join(ROOT, "web/service_worker.js"),
        site.dir,
      ]);
      // The next visit, not a reload, which would have the browser ask anew.
      await page.goto(site.url);
      await waitForPrompt(page);
      await page.waitForFunction(
        (old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
        {},
        first,
      );
      const html = await page.evaluate(async () =>
        (await (await caches.open((await caches.keys())[0])).match("./")).text(),
      );
      assert.match(html, /the next build/);
      assert.deepEqual(page.errors, []);
    },
    { serve: cachingServer },
  ));

test("the first visit fetches each file once: the worker keeps what the page has just loaded", async () => {
  const requests = [];
  await withServedCopy(
    async (site, context) => {
      const page = await open(context, site.url);
      await kept(page);
      // The server's word on each request reaches the test a moment after
      // the answer reaches the browser.
      const worker = fs.readFileSync(path.join(site.dir, "service_worker.js"), "utf8");
      const files = JSON.parse(/FILES\s*=\s*(\[[^\]]*\])/.exec(worker)[1]).map((f) => (f === "./" ? "/" : `/${f}`));
      const sent = () => requests.filter((r) => r.status === 200).map((r) => r.path);
      while (!files.every((f) => sent().includes(f))) await new Promise((resolve) => setTimeout(resolve, 20));
      assert.deepEqual(
        sent().filter((p, i, all) => all.indexOf(p) !== i),
        [],
        "sent twice",
      );
      assert.deepEqual(page.errors, []);
    },
    { requests },
  );
});

test("the page is installable: a manifest with its name, icons, black theme, standalone", () =>
  withServedCopy(
    async (site, context) => {
      const page = await open(context, site.url);
      await kept(page);
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const m = await (await fetch(link.href)).json();
        m.iconSizes = [];
        for (const icon of m.icons) {
          const image = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
          m.iconSizes.push(`${image.width}x${image.height}`);
        }
        m.themeInPage = document.querySelector('meta[name="theme-color"]').content;
        return m;
      });
      assert.equal(manifest.name, "TRELOMAT");
      assert.equal(manifest.display, "standalone");
      assert.equal(manifest.theme_color, "#000000");
      assert.equal(manifest.background_color, "#000000");
      assert.equal(manifest.themeInPage, "#000000");
      assert.deepEqual(
        manifest.iconSizes,
        manifest.icons.map((icon) => icon.sizes),
      );
      assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512" && icon.purpose === "maskable"));
      if (!FIREFOX) {
        // Chromium says itself what would keep it from installing the page.
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
      }
      await page.close();
    },
    { installable: true },
  ));

// Every refusal of the page's policy, from the page's first moment.
function recordRefusals() {
  window.refusals = [];
  document.addEventListener("securitypolicyviolation", (e) =>
    window.refusals.push(`${e.violatedDirective} ${e.blockedURI}`),
  );
}

test("the page's policy lets it run its own files and its WebAssembly, and nothing else", () =>
  withServedCopy(async (site, context) => {
    const page = await open(context, site.url, { init: recordRefusals });
    await say(page, "Jak się masz?");
    await page.click('#logs button[data-action="download-all"]'); // the zip library comes in
    await page.waitForFunction(() =>
      performance.getEntriesByType("resource").some((e) => /\/zip-[^/]+\.js$/.test(e.name)),
    );
    assert.deepEqual(await page.evaluate(() => window.refusals), [], "nothing of its own refused");

    const other = site.url.replace("127.0.0.1", "localhost"); // the same server, another origin
    const outcome = await page.evaluate(async (elsewhere) => {
      const inline = document.createElement("script");
      inline.textContent = "window.inlineRan = true";
      document.head.append(inline);
      const foreign = await new Promise((resolve) => {
        const script = document.createElement("script");
        script.src = `${elsewhere}service_worker.js`;
        script.onload = () => resolve("loaded");
        script.onerror = () => resolve("refused");
        document.head.append(script);
      });
      let evaluated;
      try {
        evaluated = eval("'evaluated'");
      } catch {
        evaluated = "refused";
      }
      const fetched = await fetch(`${elsewhere}index.html`).then(
        () => "fetched",
        () => "refused",
      );
      return { inline: window.inlineRan === true ? "ran" : "refused", foreign, evaluated, fetched };
    }, other);
    assert.deepEqual(outcome, { inline: "refused", foreign: "refused", evaluated: "refused", fetched: "refused" });
  }));
