// The page: one conversation after another, each one a run of the program
// in a module instance of its own, beside the list of stored logs.
import createTrelomat from "./trelomat.js";
import { BellSound } from "./bell_sound.js";
import { Keys } from "./keys.js";
import { LogList } from "./log_list.js";
import { LogStore, StoreFailure, keepingNothing } from "./log_store.js";
import { compileProgram } from "./program_code.js";
import { Screen } from "./screen.js";
import { takeStarted } from "./started.js";

const $ = (id) => document.getElementById(id);
const input = $("keys");
const screenElement = $("screen");
const failure = $("failure");

const store = new LogStore();
const keys = new Keys(input);
const screen = new Screen(screenElement, $("announce"), keys);
const sound = new BellSound($("sound"));

// What the sentence under a failure says, by the way the storage failed.
const FAILURES = {
  [StoreFailure.Full]:
    "Przeglądarka nie przyjęła zapisu rozmowy: jej pamięć dla tej strony jest pełna. " +
    "Usuń stare zapisy rozmów z listy poniżej albo zwolnij miejsce w przeglądarce.",
  [StoreFailure.Unavailable]: "Przeglądarka nie przyjęła zapisu rozmowy: nie pozwala tej stronie niczego zapisywać.",
  [StoreFailure.Cleared]:
    "Dane strony zostały wyczyszczone w trakcie rozmowy, więc jej zapis przepadł. " +
    "Następna rozmowa zostanie zapisana jak zwykle.",
  [StoreFailure.Failed]: "Wystąpił błąd pamięci przeglądarki przy zapisywaniu rozmowy.",
};
const KEPT = " Wcześniejsze zapisy rozmów pozostały nienaruszone.";

// Compiled once, as index.html's head began it; every conversation
// instantiates it afresh.
const compiled = takeStarted("program") ?? compileProgram();
let program = null; // the module of the latest conversation

// A log as UTF-8 text, converted by the program's own code.
function textOf(bytes) {
  const m = program;
  const at = m._malloc(Math.max(bytes.length, 1));
  m.HEAPU8.set(bytes, at);
  const text = m.UTF8ToString(m._logTextOf(at, bytes.length));
  m._free(at);
  return text;
}

// The keys go back to the conversation, without moving the page.
function backToConversation() {
  input.focus({ preventScroll: true });
}

// Whether the last press was a finger's. A control tapped keeps the focus:
// the keys going back to the conversation would bring up a phone's
// keyboard over what the control has just shown.
let tapped = false;
addEventListener("pointerdown", (e) => (tapped = e.pointerType === "touch"), true);
addEventListener("keydown", () => (tapped = false), true);

function afterControl() {
  if (!tapped) backToConversation();
}

// What the page offers under the screen once a conversation has ended: the
// next one, or the way to the list when every name is taken; null while
// one goes on.
const nextOffer = () => document.querySelector("#again:not([hidden]), #all-taken:not([hidden])");

// Where the keys go in the conversation, in view: the line being typed, or
// the offer of the next conversation, at the window's foot with the lines
// before it above, as the screen shows what the program writes.
function showConversation() {
  const end = nextOffer() ?? screenElement.lastElementChild;
  if (end === null) return;
  const { top, bottom } = end.getBoundingClientRect();
  if (top < 0 || bottom > window.innerHeight) end.scrollIntoView({ block: "end" });
}

const logs = new LogList(
  $("logs"),
  store,
  textOf,
  (focusTaken) => {
    if (!focusTaken) afterControl();
  },
  (words) => screen.announce(words),
);

function show(state) {
  document.body.dataset.state = state;
  const ended = state === "ended";
  $("again").hidden = !ended || logs.allTaken;
  $("all-taken").hidden = !ended || !logs.allTaken;
  $("refused").hidden = state !== "refused";
}

// A conversation, its log kept in the store, or in nothing when the
// browser keeps nothing.
function converse(logStore = store) {
  failure.hidden = true;
  $("unkept").hidden = logStore === store;
  // What the page says of the next conversation, by whether this one is kept.
  for (const e of document.querySelectorAll("[data-kept]"))
    e.hidden = (e.dataset.kept === "yes") !== (logStore === store);
  show("talking");
  screen.reset();
  keys.start();
  backToConversation();
  return createTrelomat({
    pageScreen: screen,
    logStore,
    instantiateWasm(imports, done) {
      compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => done(instance));
      return {};
    },
  }).then((m) => (program = m));
}

// The next conversation, once the browser is asked whether it stores.
async function start() {
  try {
    await store.connect();
  } catch {
    $("unkept").hidden = true;
    show("refused");
    logs.refresh();
    $("unkept-button").focus();
    return;
  }
  // An empty log left behind frees its name as the program chooses one.
  store.lookAhead();
  converse();
}

screen.onClose = () => {
  keys.stop();
  show("ended");
  // What comes next is said under the screen: in view, right under its last line.
  nextOffer().scrollIntoView({ block: "nearest" });
  screen.announce("Koniec rozmowy.");
  logs.refresh();
};

screen.onReport = () => {
  const how = FAILURES[store.lastFailure] === undefined ? StoreFailure.Failed : store.lastFailure;
  // Cleared storage kept nothing of what was stored before either.
  failure.textContent = FAILURES[how] + (how === StoreFailure.Cleared ? "" : KEPT);
  failure.hidden = false;
};

screen.onBell = () => sound.ring();

// A log closed from the keyboard or the mouse gives the keys back to the
// conversation, and the page goes back to it with them; after a finger's tap
// the page stays at the list.
logs.onViewClosed = () => {
  if (!tapped) showConversation();
};

logs.onChange = () => {
  if (document.body.dataset.state === "ended") show("ended");
};

// With every name taken, Enter goes to the list instead.
function toList() {
  $("logs-heading").focus();
}

keys.onPreview = (text, cursor) => screen.preview(text, cursor);
keys.onIdleEnter = () => (logs.allTaken ? toList() : start());
$("again-button").addEventListener("click", () => start());
$("unkept-button").addEventListener("click", () => converse(keepingNothing));
$("to-list").addEventListener("click", (e) => {
  e.preventDefault();
  toList();
});
$("sound").addEventListener("change", () => afterControl());

// A click that is not on a control, and did not choose text to copy, puts
// the keys in the conversation: the next key counts. A finger's tap does so
// on the screen only, where it brings up the phone's keyboard.
document.addEventListener("click", (e) => {
  if (e.target.closest("button, a, input, label, pre, summary") !== null) return;
  if (e.pointerType === "touch" && e.target.closest(".terminal") === null) return;
  if (String(window.getSelection()) === "") backToConversation();
});

// A key pressed with the focus elsewhere goes to the conversation: any key
// when nothing is focused (Tab first of all); a character typed after a
// button, whose Space and Enter stay the button's.
document.addEventListener("keydown", (e) => {
  // Escape closes the list's question or the log on view, wherever the keys are.
  if (e.key === "Escape" && !e.defaultPrevented && logs.escape()) {
    e.preventDefault();
    backToConversation();
    return;
  }
  if (e.target === input || e.defaultPrevented) return;
  const nowhere = e.target === document.body || e.target === document.documentElement;
  const typed = [...e.key].length === 1 && e.key !== " " && !e.ctrlKey && !e.altKey && !e.metaKey;
  if (nowhere && e.key === "Tab" && !e.shiftKey) {
    backToConversation();
    // With no conversation to take them, Tab goes on as it would.
    if (document.activeElement === input) e.preventDefault();
    return;
  }
  if (!nowhere && !(typed && !e.target.matches("input[type=text], textarea"))) return;
  backToConversation();
  keys.forward(e);
});

input.addEventListener("focus", () => screenElement.classList.add("focused"));
input.addEventListener("blur", () => screenElement.classList.remove("focused"));

// The list follows what this tab and the others do with the logs. A
// browser that keeps nothing for the site may refuse the channel
// (SecurityError): the list then follows this tab alone.
function openChannel() {
  try {
    return new BroadcastChannel("trelomat-logs");
  } catch {
    return null;
  }
}
const channel = openChannel();
store.changed = () => {
  logs.refresh();
  channel?.postMessage("changed");
};
// A log let go of may be one that never got a turn.
store.freed = () => store.dropEmpty().then(() => logs.refresh());
if (channel !== null) channel.onmessage = () => logs.refresh();

// A log with no turn in it is not kept when the tab goes.
addEventListener("pagehide", (e) => {
  if (!e.persisted) store.dropOwnEmpty();
});

// The page's files are kept for offline use from the first visit, where
// the browser lets the page have a service worker.
function registerWorker() {
  try {
    navigator.serviceWorker.register("service_worker.js", { updateViaCache: "none" }).catch(() => {});
  } catch {
    // refused, as for a site that may keep nothing
  }
}
// A browser that blocks the site's cookies keeps no worker for it either.
if ("serviceWorker" in navigator && navigator.cookieEnabled) addEventListener("load", registerWorker);

// The list is drawn once the program has made its log, or has ended.
start();
