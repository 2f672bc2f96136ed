// What the head of index.html began while the rest of the page was still
// being read (page_start.js), handed to the page's module, which runs only
// once the whole HTML is read. It waits on the window between the two
// scripts; each thing is taken once, by the code that would otherwise ask
// for it itself, and asked for afresh after that.
const KEPT = "trelomatStarted";

export function keepStarted(started) {
  for (const promise of Object.values(started)) promise.catch(() => {}); // said when taken
  globalThis[KEPT] = started;
}

export function takeStarted(what) {
  const started = globalThis[KEPT];
  const promise = started?.[what];
  if (promise !== undefined) delete started[what];
  return promise;
}
