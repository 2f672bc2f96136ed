// The keys, from a physical keyboard or a phone's on-screen one, as the
// program takes them: one at a time, through `next()`. What a key does to
// the line is the program's business (src/platform/web/console.cpp); here
// keys are only named.
//
// Keys arrive through an input element that holds the focus. A physical
// keyboard's editing keys come as keydown events; typed characters come as
// beforeinput events, which a phone's keyboard sends too (its keydown says
// only "Unidentified"). What a phone's keyboard composes or corrects in the
// element is turned into keys by comparing the element with the line as
// the program last showed it.
//
// The element's own selection is never shown, so it never changes the
// line: text goes in at the program's cursor, and a selection made in the
// element (Tab into it, a double click) is put back to that cursor.

// The numbers are the program's, written by the build (page_facts.js).
import { Key } from "./page_facts.js";

export { Key };

const NAMED = {
  ArrowLeft: Key.Left,
  ArrowRight: Key.Right,
  Home: Key.Home,
  End: Key.End,
  Backspace: Key.Backspace,
  Delete: Key.Delete,
  ArrowUp: Key.Up,
  ArrowDown: Key.Down,
  Enter: Key.Enter,
};

// Ctrl with a letter, as at a terminal: the start and the end of the line,
// the end of input (ignored) and the break key.
const CONTROL = { a: Key.Home, e: Key.End, d: Key.EndOfFile, c: Key.Break };

// What the element may do to itself and the line must not follow.
const REFUSED_INPUT = new Set(["historyUndo", "historyRedo", "deleteByCut", "deleteByDrag"]);

// Typed text goes to the program in pieces of at most this many UTF-16
// units, which fit its buffer in UTF-8.
const PIECE = 1000;

const isHighSurrogate = (unit) => unit >= 0xd800 && unit <= 0xdbff;

export class Keys {
  constructor(input) {
    this.input = input;
    this.queue = [];
    this.waiting = null; // the program, waiting for a key
    this.running = false; // a conversation is going on
    this.shown = ""; // the line as the program last showed it
    this.cursor = 0; // and its cursor
    this.composing = false;
    this.halfCharacter = ""; // the first half of a character typed in two events
    this.pasted = null; // the text of the paste under way
    this.onPreview = () => {};
    this.onIdleEnter = () => {}; // Enter when no conversation is going on
    input.addEventListener("keydown", (e) => this.onKeyDown(e));
    input.addEventListener("beforeinput", (e) => this.onBeforeInput(e));
    input.addEventListener("input", (e) => this.onInput(e));
    input.addEventListener("paste", (e) => this.onPaste(e));
    input.addEventListener("compositionstart", () => (this.composing = true));
    input.addEventListener("compositionend", () => {
      this.composing = false;
      this.takeDifference();
    });
    for (const event of ["focus", "select", "selectionchange"]) {
      input.addEventListener(event, () => this.keepCursor());
    }
    document.addEventListener("selectionchange", () => {
      if (document.activeElement === input) this.keepCursor();
    });
  }

  start() {
    this.queue = [];
    this.running = true;
    this.show("", 0);
  }

  stop() {
    this.running = false;
    this.queue = [];
    this.show("", 0);
  }

  // The program's side.

  next() {
    if (this.queue.length > 0) return Promise.resolve(this.queue.shift());
    return new Promise((resolve) => (this.waiting = resolve));
  }

  show(text, cursor) {
    this.shown = text;
    this.cursor = cursor;
    if (this.composing) return;
    // Only what changed: each write to the element costs Firefox a good
    // part of a turn.
    if (this.input.value !== text) this.input.value = text;
    if (document.activeElement !== this.input) return;
    if (this.input.selectionStart !== cursor || this.input.selectionEnd !== cursor) {
      this.input.setSelectionRange(cursor, cursor);
    }
  }

  endLine() {
    this.show("", 0);
  }

  // The page's side.

  push(code, text) {
    if (!this.running) return;
    const key = text === undefined ? { code } : { code, text };
    if (this.waiting !== null) {
      const resume = this.waiting;
      this.waiting = null;
      resume(key);
    } else {
      this.queue.push(key);
    }
  }

  // Text as one key, or as pieces of one when it is long: the program
  // rings once for all it refused.
  pushText(text) {
    text = this.halfCharacter + text;
    this.halfCharacter = "";
    if (isHighSurrogate(text.charCodeAt(text.length - 1))) {
      // Firefox gives a character beyond 16 bits in two events.
      this.halfCharacter = text.slice(-1);
      text = text.slice(0, -1);
      if (text === "") return;
    }
    let piece = "";
    let previous = "";
    // A NUL would end the text on its way to the program; U+FFFD is refused
    // there like any character the code page has not.
    for (const character of text.replaceAll("\0", "\uFFFD")) {
      const lineBreak = previous === "\r" && character === "\n";
      if (piece.length + character.length > PIECE && !lineBreak) {
        this.push(Key.TextPiece, piece);
        piece = "";
      }
      piece += character;
      previous = character;
    }
    this.push(Key.Text, piece);
  }

  // A key pressed while the focus was elsewhere on the page, given to the
  // conversation: true when it was taken.
  forward(e) {
    if (this.onKeyDown(e)) return true;
    if (!this.running || e.ctrlKey || e.altKey || e.metaKey || [...e.key].length !== 1) return false;
    e.preventDefault();
    this.pushText(e.key);
    return true;
  }

  // True when the key was the program's.
  onKeyDown(e) {
    if (e.isComposing || e.key === "Unidentified" || e.key === "Process") return false;
    if (!this.running) {
      if (e.key !== "Enter") return false;
      e.preventDefault();
      this.onIdleEnter();
      return true;
    }
    const control = e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey;
    if (control) {
      const key = CONTROL[e.key.toLowerCase()];
      if (key === undefined) return false; // the browser's own
      // With text selected on the page, Ctrl+C copies it, as elsewhere.
      if (key === Key.Break && String(window.getSelection()) !== "") return false;
      e.preventDefault();
      this.push(key);
      return true;
    }
    if (e.ctrlKey || e.altKey || e.metaKey) return false; // the browser's own
    const key = NAMED[e.key];
    if (key === undefined) return false;
    e.preventDefault();
    if (key === Key.Enter) this.shown = ""; // the next line starts empty
    this.push(key);
    return true;
  }

  onBeforeInput(e) {
    if (!this.running || this.composing) return;
    if (REFUSED_INPUT.has(e.inputType)) {
      e.preventDefault();
      return;
    }
    if (!e.cancelable) return;
    switch (e.inputType) {
      case "insertText":
        if (e.data === null) return;
        e.preventDefault();
        this.pushText(e.data);
        return;
      case "insertFromPaste":
      case "insertFromDrop": {
        const pasted = e.inputType === "insertFromPaste" ? this.pasted : null;
        this.pasted = null;
        const text = pasted ?? e.data ?? (e.dataTransfer ? e.dataTransfer.getData("text/plain") : null);
        if (text === null) return;
        e.preventDefault();
        if (text !== "") this.pushText(text);
        return;
      }
      case "insertLineBreak":
      case "insertParagraph":
        e.preventDefault();
        this.shown = "";
        this.push(Key.Enter);
        return;
      case "deleteContentBackward":
        e.preventDefault();
        this.push(Key.Backspace);
        return;
      case "deleteContentForward":
        e.preventDefault();
        this.push(Key.Delete);
        return;
      default:
        return; // the element changes, and the difference is taken
    }
  }

  // A paste is left to the browser, which then asks whether it may put the
  // text in (beforeinput): the text is taken from here, where its line
  // breaks, which the element would drop, are still in it.
  onPaste(e) {
    this.pasted = this.running && e.clipboardData ? e.clipboardData.getData("text/plain") : null;
  }

  onInput(e) {
    if (!this.running) return;
    if (e.isComposing || this.composing) {
      this.onPreview(this.input.value, this.input.selectionStart ?? this.input.value.length);
      return;
    }
    this.takeDifference();
  }

  // A selection in the element, which nobody sees, goes back to the
  // program's cursor before it can change anything.
  keepCursor() {
    if (this.composing || document.activeElement !== this.input) return;
    const { selectionStart, selectionEnd } = this.input;
    if (selectionStart === this.cursor && selectionEnd === this.cursor) return;
    if (selectionStart !== selectionEnd || this.input.value === this.shown) {
      this.input.setSelectionRange(this.cursor, this.cursor);
    }
  }

  // The element holds a changed line: the keys that make the same change,
  // as cursor moves, Backspaces and the text put in.
  takeDifference() {
    if (!this.running) return;
    const before = this.shown;
    const after = this.input.value;
    if (before === after) return;
    let start = 0;
    while (start < before.length && start < after.length && before[start] === after[start]) {
      ++start;
    }
    let end = 0;
    while (
      end < before.length - start &&
      end < after.length - start &&
      before[before.length - 1 - end] === after[after.length - 1 - end]
    ) {
      ++end;
    }
    const removed = before.length - start - end;
    this.push(Key.Home);
    for (let i = 0; i < start + removed; ++i) this.push(Key.Right);
    for (let i = 0; i < removed; ++i) this.push(Key.Backspace);
    const inserted = after.slice(start, after.length - end);
    if (inserted !== "") this.pushText(inserted);
    this.shown = after; // until the program shows the line as it took it
  }
}
