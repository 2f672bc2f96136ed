// The program's WebAssembly module, compiled once: every conversation
// instantiates it afresh.
const PROGRAM = "trelomat.wasm";

export function compileProgram() {
  return programCode().then((code) => WebAssembly.compile(code));
}

// The program's code from whichever gives it first: the fetch, which takes
// what index.html's preload began, or the copy that the service worker
// keeps, read from its cache straight, which Firefox hands over 15 to 30 ms
// sooner than the worker does. A first visit has no copy kept yet.
function programCode() {
  const fetched = fetch(PROGRAM).then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.statusText))));
  const kept = keptCopy(PROGRAM).then((r) => r?.arrayBuffer() ?? Promise.reject(new Error("none kept")));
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
