// The program's WebAssembly module, compiled once: every conversation
// instantiates it afresh.
const PROGRAM = "trelomat.wasm";

// Compiled as its bytes come, which needs them served as application/wasm;
// from a host that says otherwise, once they are all in.
export async function compileProgram() {
  const answer = await programAnswer();
  const spare = answer.clone();
  try {
    return await WebAssembly.compileStreaming(answer);
  } catch {
    return WebAssembly.compile(await spare.arrayBuffer());
  }
}

// The program's code from whichever answers first: the fetch, which takes
// what index.html's preload began, or the copy that the service worker
// keeps, read from its cache straight, which Firefox hands over 10 to 15 ms
// sooner than the worker does. A first visit has no copy kept yet.
function programAnswer() {
  const fetched = fetch(PROGRAM).then((r) => (r.ok ? r : Promise.reject(new Error(r.statusText))));
  const kept = keptCopy(PROGRAM).then((r) => r ?? Promise.reject(new Error("none kept")));
  return Promise.any([fetched, kept]);
}

// A file as the service worker keeps it, or undefined; a browser that keeps
// nothing for the site refuses its caches (SecurityError).
async function keptCopy(file) {
  try {
    return await caches.match(file);
  } catch {
    return undefined;
  }
}
