// The text screen of the page: what the program writes, line by line, in
// the colours of the 16-colour palette (classes c2, c3, ... in page.css),
// and the line being typed with its cursor. The program draws the line
// after every key; the screen only shows it.
//
// Lines the program writes are also given to a live region, so that a
// screen reader reads out the title, each reply (without the program's
// "JA> ") and the parting; the user's own lines are not read back. A
// refused key is said too, as the bell is heard.

const START_COLOUR = 7; // the console's own colour, before the program sets one
const REPLY_PROMPT = "JA> "; // the program's, before each reply
const REFUSED_WORDS = "Znak odrzucony";
const BELL_MS = 150;
const BELL_FLASH = { backgroundColor: ["#555555", "transparent"], easing: "ease-out" };
const BELL_STILL = { outline: ["2px solid #aaaaaa", "2px solid #aaaaaa"] };
// Forced colours take a background's colour away: an outline in the text's.
const BELL_FORCED = { outline: ["2px solid CanvasText", "2px solid CanvasText"] };
// How long what is read out stays in the live region: long enough for a
// screen reader to take it, and then not there to be met again.
const SAID_MS = 7000;

export class Screen {
  constructor(element, announcer, keys) {
    this.element = element;
    this.announcer = announcer;
    this.keys = keys;
    this.onClose = () => {};
    this.onReport = () => {};
    this.onBell = () => {};
    this.reset();
  }

  reset() {
    this.colour = START_COLOUR;
    this.line = null; // the screen line being written
    this.editor = null; // the line being typed, inside this.line
    this.typed = "";
    this.scrollPending = false;
  }

  // Called by the program (src/platform/console_web.cpp).

  clear() {
    this.element.replaceChildren();
    this.line = null;
    this.editor = null;
  }

  setColour(colour) {
    this.colour = colour;
  }

  write(text, lineEnd) {
    const line = this.currentLine();
    if (text !== "") line.append(this.span(text, this.colour));
    if (lineEnd) this.finishLine(true);
  }

  showLine(text, cursor) {
    if (this.editor === null) {
      this.editor = this.span("", this.colour);
      this.editor.classList.add("editing");
      this.drawn = null;
      this.currentLine().append(this.editor);
    }
    this.typed = text;
    this.keys.show(text, cursor);
    this.drawEditor(text, cursor);
  }

  // Enter or the break key: the line stays as it was typed.
  endLine(broken) {
    if (this.editor !== null) {
      this.editor.classList.remove("editing");
      this.editor.textContent = this.typed;
      if (broken) this.editor.append(this.span("^C", this.colour));
      this.editor = null;
    }
    this.keys.endLine();
    this.finishLine(false);
  }

  // The bell, seen: the whole screen flashes grey (an outline under
  // reduced motion or forced colours).
  bell() {
    if (this.flash !== undefined) this.flash.cancel();
    const forced = matchMedia("(forced-colors: active)").matches;
    const still = forced || matchMedia("(prefers-reduced-motion: reduce)").matches;
    const look = forced ? BELL_FORCED : still ? BELL_STILL : BELL_FLASH;
    this.flash = this.element.animate(look, still ? 2 * BELL_MS : BELL_MS);
    this.announce(REFUSED_WORDS);
    this.onBell();
  }

  // The program's report of a failure, where a console shows its error
  // stream: on the screen, in the console's own colour.
  report(text) {
    this.finishLine(false);
    const line = this.currentLine();
    line.classList.add("report");
    line.append(this.span(text, START_COLOUR));
    this.finishLine(true);
    this.onReport(text);
  }

  close() {
    this.finishLine(false);
    this.onClose();
  }

  nextKey() {
    return this.keys.next();
  }

  // While a phone's keyboard composes a word, the word is shown as it
  // stands; the program gets it once it is complete.
  preview(text, cursor) {
    if (this.editor !== null) this.drawEditor(text, cursor);
  }

  // The rest is the screen's own.

  span(text, colour) {
    const span = document.createElement("span");
    span.className = `c${colour}`;
    span.textContent = text;
    return span;
  }

  currentLine() {
    if (this.line === null) {
      this.line = document.createElement("div");
      this.line.className = "line";
      this.element.append(this.line);
    }
    return this.line;
  }

  finishLine(announce) {
    if (this.line === null) return;
    if (announce) {
      const text = this.line.textContent;
      this.announce(text.startsWith(REPLY_PROMPT) ? text.slice(REPLY_PROMPT.length) : text);
    }
    this.line = null;
    this.scrollToEnd();
  }

  // The program draws the line again after every key, Enter too: a line
  // drawn as it stands already is left alone, which spares Firefox a good
  // part of a turn.
  drawEditor(text, cursor) {
    const drawn = `${this.colour} ${cursor} ${text}`;
    if (drawn === this.drawn) return;
    this.drawn = drawn;
    const under = text.charAt(cursor) || " ";
    const mark = this.span(under, this.colour);
    mark.classList.add("cursor");
    this.editor.replaceChildren(text.slice(0, cursor), mark, text.slice(cursor + 1));
    this.scrollToEnd();
  }

  // Once a frame: a turn writes several times. A last line out of view is
  // brought to the window's foot, whichever side it was on, so that the
  // lines before it show too (the user may have scrolled down to the list).
  scrollToEnd() {
    if (this.scrollPending) return;
    this.scrollPending = true;
    requestAnimationFrame(() => {
      this.scrollPending = false;
      const last = this.element.lastElementChild;
      if (last === null) return;
      const { top, bottom } = last.getBoundingClientRect();
      if (top < 0 || bottom > window.innerHeight) last.scrollIntoView({ block: "end" });
    });
  }

  // Said by a screen reader, once: the live region holds only what is
  // being read out.
  announce(text) {
    const p = document.createElement("p");
    p.textContent = text.trim();
    this.announcer.append(p);
    setTimeout(() => p.remove(), SAID_MS);
    while (this.announcer.childElementCount > 4) this.announcer.firstElementChild.remove();
  }
}
