import { launchBrowser, startServer, load, waitForPrompt } from "./harness.mjs";
const server = await startServer(process.env.TRELOMAT_PAGE);
function mark() {
  const t = (window.marks = {});
  const at = (name) => { if (t[name] === undefined) t[name] = +performance.now().toFixed(1); };
  const wrap = (obj, name, label) => { const f = obj[name]; obj[name] = function (...a) { at(label + "-start"); const p = f.apply(this, a); p.then?.(() => at(label + "-done")); return p; }; };
  wrap(WebAssembly, "compileStreaming", "compile");
  wrap(WebAssembly, "compile", "compile2");
  wrap(WebAssembly, "instantiate", "instantiate");
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...a) { at("idb-open"); const r = open.apply(this, a); r.addEventListener("success", () => at("idb-ok")); return r; };
  document.addEventListener("DOMContentLoaded", () => at("dcl"));
  const gid = Document.prototype.getElementById;
  Document.prototype.getElementById = function (...a) { at("script"); return gid.apply(this, a); };
  new PerformanceObserver((l) => { for (const e of l.getEntries()) at(e.name); }).observe({ type: "paint", buffered: true });
  new MutationObserver((_, o) => { if (document.querySelector("#screen .line")) at("first-line"); if (document.querySelector("#screen .editing")) { at("prompt"); o.disconnect(); } }).observe(document, { subtree: true, childList: true });
}
for (const name of ["chromium", "firefox"]) {
  const browser = await launchBrowser({ browser: name, preciseClock: true });
  for (let i = 0; i < 3; ++i) for (const visit of ["first", "next"]) {
    const context = await browser.createBrowserContext();
    let page = await load(context, server.url, { init: mark });
    await waitForPrompt(page);
    if (visit === "next") { await page.evaluate(() => navigator.serviceWorker.ready); await page.goto(server.url); await waitForPrompt(page); }
    const t = await page.evaluate(() => {
      const r = window.marks;
      for (const e of performance.getEntriesByType("resource")) r[e.name.split("/").pop()] = [Math.round(e.startTime), Math.round(e.responseEnd)];
      const n = performance.getEntriesByType("navigation")[0];
      r.nav = [Math.round(n.responseStart), Math.round(n.responseEnd)];
      return r;
    });
    console.log(name, visit, JSON.stringify(t));
    await context.close();
  }
  await browser.close();
}
await server.stop();
