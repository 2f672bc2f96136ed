// The page: one conversation after another, each one a run of the program
// in a module instance of its own, beside the list of stored logs.
import createTrelomat from "./trelomat.js";
import { Keys } from "./keys.js";
import { LogList } from "./log_list.js";
import { LogStore } from "./log_store.js";
import { Screen } from "./screen.js";

const input = document.getElementById("keys");
const screenElement = document.getElementById("screen");
const again = document.getElementById("again");
const failure = document.getElementById("failure");

const store = new LogStore();
const keys = new Keys(input);
const screen = new Screen(screenElement, document.getElementById("announce"), keys);

// Compiled once; every conversation instantiates it afresh.
const compiled = compileModule();
let program = null; // the module of the latest conversation

async function compileModule() {
  try {
    return await WebAssembly.compileStreaming(fetch("trelomat.wasm"));
  } catch {
    // A server that does not say application/wasm.
    return WebAssembly.compile(await (await fetch("trelomat.wasm")).arrayBuffer());
  }
}

// A log as UTF-8 text, converted by the program's own code.
function textOf(bytes) {
  const m = program;
  const at = m._malloc(Math.max(bytes.length, 1));
  m.HEAPU8.set(bytes, at);
  const text = m.UTF8ToString(m._logTextOf(at, bytes.length));
  m._free(at);
  return text;
}

const logs = new LogList(document.getElementById("logs"), store, textOf);

function converse() {
  again.hidden = true;
  failure.hidden = true;
  document.body.dataset.state = "talking";
  screen.reset();
  keys.start();
  input.focus();
  return createTrelomat({
    pageScreen: screen,
    logStore: store,
    instantiateWasm(imports, done) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => done(instance));
      return {};
    },
  }).then((m) => (program = m));
}

screen.onClose = () => {
  keys.stop();
  document.body.dataset.state = "ended";
  again.hidden = false;
  logs.refresh();
};

screen.onReport = () => {
  failure.hidden = false;
};

keys.onPreview = (text, cursor) => screen.preview(text, cursor);
keys.onIdleEnter = () => converse();
document.getElementById("again-button").addEventListener("click", () => converse());

// A click on the screen puts the keys there, unless it chose text to copy.
screenElement.addEventListener("click", () => {
  if (String(window.getSelection()) === "") input.focus();
});
// Keys pressed with nothing else focused go to the conversation.
document.addEventListener("keydown", (e) => {
  if (e.target === document.body && !e.ctrlKey && !e.altKey && !e.metaKey) input.focus();
});
input.addEventListener("focus", () => screenElement.classList.add("focused"));
input.addEventListener("blur", () => screenElement.classList.remove("focused"));

// The list follows what this page and the others do with the logs.
const channel = "BroadcastChannel" in window ? new BroadcastChannel("trelomat-logs") : null;
store.changed = () => {
  logs.refresh();
  if (channel !== null) channel.postMessage("changed");
};
if (channel !== null) channel.onmessage = () => logs.refresh();

// The list is drawn once the program has made its log, or has ended.
converse();
