// The list of stored logs: each one can be read as text, downloaded as the
// very bytes the program wrote or as UTF-8 text, or deleted (and brought
// back for a while, from any tab); all of them can be downloaded in one
// zip, or deleted at once after a question. The list follows every tab's
// writes.
import { UNDO_MS } from "./log_store.js";

import { LogName } from "./page_facts.js";

const WRITERS = {
  here: "Ta rozmowa jeszcze trwa",
  elsewhere: "Ta rozmowa trwa w innej karcie",
};

function sizeWords(size) {
  if (size < 10_000) return `${size} B`;
  return `${(size / 1024).toFixed(1).replace(".", ",")} KiB`;
}

// A name the program gives a log: the base name and a number from 1 on, in
// its digits.
function isLogName(name) {
  const number = name.slice(LogName.base.length);
  return (
    name.startsWith(LogName.base) &&
    number.length === LogName.digits &&
    /^\d+$/.test(number) &&
    Number(number) > 0 &&
    Number(number) <= LogName.last
  );
}

const two = (n) => String(n).padStart(2, "0");

// A number with the words it counts, in the form Polish gives them after it:
// one for 1 ("1 zapis"), one for 2 to 4 but not 12 to 14 ("2 zapisy", "23
// zapisy"), one for the rest ("5 zapisów", "12 zapisów", "21 zapisów").
function counted(n, [one, few, many]) {
  const tens = n % 100;
  const units = n % 10;
  if (n === 1) return `1 ${one}`;
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return `${n} ${few}`;
  return `${n} ${many}`;
}

const logsWords = (n) => counted(n, ["zapis rozmowy", "zapisy rozmów", "zapisów rozmów"]);
const keptWords = (n) =>
  counted(n, [
    "zapis trwającej rozmowy został",
    "zapisy trwających rozmów zostały",
    "zapisów trwających rozmów zostało",
  ]);

// What the question to delete every log adds for none, one and more logs
// that a tab is writing.
const RUNNING_KEPT = [
  "",
  " (zapis trwającej rozmowy zostanie zachowany)",
  " (zapisy trwających rozmów zostaną zachowane)",
];

// The button's words, and what a screen reader says of it with the log's name.
const BUTTONS = {
  read: ["Pokaż", (name) => `Pokaż ${name}`],
  download: ["Mazovia", (name) => `Pobierz ${name} w stronie kodowej Mazovia`],
  text: ["UTF-8", (name) => `Pobierz ${name} w UTF-8`],
  delete: ["Usuń", (name) => `Usuń ${name}`],
  undo: ["Cofnij", (name) => `Cofnij usunięcie ${name}`],
};

// The time of a log's last turn, as a Polish reader writes it.
function timeWords(time) {
  const t = new Date(time);
  return `${two(t.getDate())}.${two(t.getMonth() + 1)}.${t.getFullYear()} ${two(t.getHours())}:${two(t.getMinutes())}`;
}

// What the last cell of a log's row holds, each button made by
// `make(action)`.
function actionsOf(make) {
  const download = document.createElement("span");
  download.className = "download";
  download.textContent = "Pobierz:";
  return [make("read"), download, make("download"), make("text"), make("delete")];
}

// A button's room: its words in a button that does nothing.
function roomOfButton(action) {
  const b = document.createElement("button");
  b.type = "button";
  b.tabIndex = -1;
  b.textContent = BUTTONS[action][0];
  return b;
}

function saveFile(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

export class LogList {
  // `textOf(bytes)` turns a log's bytes into its text; `done(focusTaken)`
  // gives the keys back to the conversation after a button, unless the
  // list has put the focus somewhere itself.
  constructor(section, store, textOf, done, announce) {
    this.section = section;
    this.store = store;
    this.textOf = textOf;
    this.done = done;
    this.announce = announce;
    this.table = section.querySelector("tbody");
    this.wholeTable = section.querySelector("table"); // hidden with no row: its columns' names alone say nothing
    this.empty = section.querySelector(".empty");
    this.unavailable = section.querySelector(".unavailable");
    this.about = section.querySelector(".about"); // how logs are kept, untrue while they cannot be
    this.allTaken = false; // every name the program gives a log is stored
    this.tools = section.querySelector(".tools");
    this.question = section.querySelector(".question");
    this.view = section.querySelector(".view");
    this.viewName = this.view.querySelector("h3");
    this.viewText = this.view.querySelector("pre");
    this.outcome = section.querySelector(".outcome");
    this.deletable = 0; // logs that no tab is writing
    this.tick = null; // the next second of the time left to bring a log back
    this.onChange = () => {}; // after each drawing
    this.onViewClosed = () => {}; // after the user closes the log on view
    section.addEventListener("click", (e) => this.onClick(e));
    this.queue = Promise.resolve(); // drawings and the buttons' work, one after another
    this.pending = false;
  }

  // Runs `work` once everything before it is done, so that a drawing never
  // shows what a button has just changed as it was before.
  serial(work) {
    const run = this.queue.catch(() => {}).then(work); // a failure leaves the next to try
    this.queue = run;
    return run;
  }

  // Draws the list again soon; many changes in a row make one drawing.
  refresh() {
    if (this.pending) return this.queue;
    this.pending = true;
    return this.serial(() => {
      this.pending = false;
      return this.draw();
    });
  }

  async draw() {
    let logs;
    let deleted;
    try {
      ({ logs, deleted } = await this.store.list());
    } catch {
      this.unavailable.hidden = false;
      this.about.hidden = true;
      this.empty.hidden = true;
      this.tools.hidden = true;
      this.table.replaceChildren();
      this.wholeTable.hidden = true;
      this.closeView();
      this.section.dataset.count = "0";
      this.deletable = 0;
      this.onChange();
      return;
    }
    this.unavailable.hidden = true;
    this.about.hidden = false;
    this.empty.hidden = logs.length > 0;
    this.tools.hidden = logs.length === 0;
    this.section.dataset.count = String(logs.length);
    this.deletable = logs.filter((log) => log.writer === null).length;
    this.tools.querySelector('[data-action="delete-all"]').hidden = this.deletable === 0;
    // A name deleted for now is taken too: no conversation may have it.
    this.allTaken = [...logs, ...deleted].filter((log) => isLogName(log.name)).length === LogName.last;

    const rows = new Map([...this.table.children].map((tr) => [tr.dataset.name ?? tr.dataset.deleted, tr]));
    const wanted = [];
    for (const log of logs) wanted.push(this.row(rows.get(log.name), log));
    for (const log of deleted) {
      const tr = rows.get(log.name);
      wanted.push(this.deletedRow(tr?.dataset.deleted === log.name ? tr : undefined, log));
    }
    this.countDown(deleted);
    wanted.sort((a, b) => (a.dataset.name ?? a.dataset.deleted).localeCompare(b.dataset.name ?? b.dataset.deleted));
    const viewed = wanted.findIndex((tr) => !this.view.hidden && tr.dataset.name === this.view.dataset.name);
    if (viewed >= 0) wanted.splice(viewed + 1, 0, this.viewRow);
    else this.closeView(); // a log deleted, here or in another tab, is not left on view
    this.place(wanted);
    this.wholeTable.hidden = wanted.length === 0;
    this.onChange();
  }

  // Puts the rows in order. Rows only come and go, never change places, so
  // those that stay are not moved, and a button among them keeps its focus.
  place(rows) {
    const keep = new Set(rows);
    for (const tr of [...this.table.children]) {
      if (!keep.has(tr)) tr.remove();
    }
    let at = this.table.firstElementChild;
    for (const tr of rows) {
      if (at === tr) at = at.nextElementSibling;
      else this.table.insertBefore(tr, at);
    }
  }

  // A log's row, new or brought up to date.
  row(tr, log) {
    if (tr === undefined || tr.dataset.name === undefined) {
      tr = document.createElement("tr");
      tr.dataset.name = log.name;
      const name = document.createElement("th");
      name.scope = "row";
      name.textContent = log.name;
      const size = document.createElement("td");
      size.className = "size";
      const time = document.createElement("td");
      time.className = "time";
      time.append(document.createElement("time"));
      const actions = document.createElement("td");
      actions.className = "actions";
      actions.append(...actionsOf((action) => this.button(action, log.name)));
      tr.append(name, size, time, actions);
    }
    // Only what changed is written: a drawing follows every turn of every tab.
    const [, size, time, actions] = tr.children;
    const words = sizeWords(log.size);
    if (size.textContent !== words) size.textContent = words;
    const when = time.firstElementChild;
    const stamp = log.time === null ? "" : new Date(log.time).toISOString();
    if (when.dateTime !== stamp) {
      when.dateTime = stamp;
      when.textContent = log.time === null ? "" : timeWords(log.time);
    }
    const remove = actions.querySelector('[data-action="delete"]');
    remove.disabled = log.writer !== null;
    remove.title = log.writer === null ? "" : WRITERS[log.writer];
    const why = tr.querySelector(".why");
    if (log.writer === null) why?.remove();
    else if (why === null) remove.after(this.note(WRITERS[log.writer]));
    else why.textContent = WRITERS[log.writer];
    return tr;
  }

  // What stands in a deleted log's place while it can be brought back,
  // with the time left to do so, new or brought up to date. Its words fit
  // in the columns as they are, and its last cell holds, unseen under its
  // own, the buttons of the row it replaces, which keep their room at
  // every width: the row is as high as that one was, and the other rows'
  // buttons stay where the mouse found them.
  deletedRow(tr, log) {
    if (tr === undefined) {
      tr = document.createElement("tr");
      tr.dataset.deleted = log.name;
      tr.className = "deleted";
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = log.name;
      const words = document.createElement("td");
      words.colSpan = 2;
      words.textContent = "usunięty";
      const actions = document.createElement("td");
      actions.className = "actions";
      const room = document.createElement("span");
      room.className = "room";
      room.inert = true;
      room.append(...actionsOf(roomOfButton));
      const undo = document.createElement("span");
      undo.className = "undo";
      // Cofnij is described with what the row shows in few words, as a
      // sentence: "Możesz go przywrócić jeszcze przez 9 s".
      const said = document.createElement("span");
      said.id = `undo-${log.name}`;
      const can = document.createElement("span");
      can.className = "unseen";
      can.textContent = "Możesz go przywrócić ";
      const left = document.createElement("span");
      left.className = "time-left";
      said.append(can, left);
      const button = this.button("undo", log.name);
      button.setAttribute("aria-describedby", said.id);
      undo.append(button, said);
      actions.append(room, undo);
      tr.append(th, words, actions);
    }
    const seconds = Math.max(1, Math.ceil((log.until - Date.now()) / 1000));
    const words = `jeszcze przez ${seconds} s`;
    const left = tr.querySelector(".time-left");
    if (left.textContent !== words) left.textContent = words;
    return tr;
  }

  // The time left to bring deleted logs back is drawn anew every second,
  // and a row goes when its time is over.
  countDown(deleted) {
    clearTimeout(this.tick);
    this.tick = null;
    if (deleted.length === 0) return;
    const now = Date.now();
    const next = Math.min(...deleted.map((log) => (log.until - now) % 1000 || 1000));
    this.tick = setTimeout(() => this.refresh(), next);
  }

  note(words) {
    const span = document.createElement("span");
    span.className = "why";
    span.textContent = words;
    return span;
  }

  button(action, name) {
    const [words, label] = BUTTONS[action];
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.action = action;
    b.textContent = words;
    b.setAttribute("aria-label", label(name));
    return b;
  }

  async onClick(e) {
    const button = e.target.closest("button");
    if (button === null || button.disabled) return;
    const tr = button.closest("tr");
    const name = tr === null ? null : (tr.dataset.name ?? tr.dataset.deleted);
    const actions = {
      read: () => this.read(name),
      download: () => this.download(name),
      text: () => this.downloadText(name),
      delete: () => this.remove(name, tr),
      undo: () => this.undo(name),
      close: () => this.close(),
      "download-all": () => this.downloadAll(),
      "delete-all": () => this.ask(),
      "delete-all-yes": () => this.removeAll(),
      "delete-all-no": () => this.answer(),
    };
    const action = actions[button.dataset.action];
    if (action === undefined) return;
    if (button.dataset.action !== "delete-all-yes") this.outcome.hidden = true;
    const focusTaken = await this.serial(action);
    this.done(focusTaken === true);
  }

  // The log's text, in a viewer right under its row, scrolled into view.
  async read(name) {
    const bytes = await this.store.read(name);
    if (bytes === null) return this.draw();
    const tr = this.table.querySelector(`tr[data-name="${CSS.escape(name)}"]`);
    this.viewName.textContent = name;
    this.viewText.textContent = this.textOf(bytes);
    this.view.dataset.name = name;
    this.view.hidden = false;
    this.viewRow ??= this.makeViewRow();
    if (tr !== null) tr.after(this.viewRow);
    this.viewText.scrollTop = 0;
    this.view.scrollIntoView({ block: "nearest" });
    this.announce(`Otwarto zapis rozmowy ${name}. Zamkniesz go klawiszem Escape albo przyciskiem Zamknij.`);
    return false;
  }

  makeViewRow() {
    const tr = document.createElement("tr");
    tr.className = "view-row";
    const td = document.createElement("td");
    td.colSpan = 4;
    td.append(this.view);
    tr.append(td);
    return tr;
  }

  // The user is done with the log on view.
  close() {
    this.closeView();
    this.onViewClosed();
    return false;
  }

  closeView() {
    this.view.hidden = true;
    delete this.view.dataset.name;
    if (this.viewRow !== undefined) this.viewRow.remove();
  }

  async download(name) {
    const bytes = await this.store.read(name);
    if (bytes === null) return this.draw();
    saveFile(name, bytes, "application/octet-stream");
  }

  async downloadText(name) {
    const bytes = await this.store.read(name);
    if (bytes === null) return this.draw();
    saveFile(`${name}.txt`, this.textOf(bytes), "text/plain;charset=utf-8");
  }

  // Every log in one zip, as the program wrote it and as UTF-8 text beside
  // it, each file with the time of its last turn.
  async downloadAll() {
    // The zip library comes with the first zip.
    const [fflate, logs] = await Promise.all([import("./zip.js"), this.store.readAll()]);
    const files = {};
    for (const log of logs) {
      const mtime = log.time === null ? new Date() : new Date(log.time);
      files[log.name] = [log.bytes, { mtime }];
      files[`${log.name}.txt`] = [fflate.strToU8(this.textOf(log.bytes)), { mtime }];
    }
    saveFile("bajdak.zip", fflate.zipSync(files, { level: 9 }), "application/zip");
  }

  // Deletes a log, which can be brought back for a while; the keys go to
  // the next log's Usuń, or to the conversation when there is none.
  async remove(name, tr) {
    const next = this.nextDeletable(tr);
    const removed = await this.store.remove(name);
    if (removed === null) {
      await this.draw(); // someone is writing it, or it was gone already
      return false;
    }
    if (this.view.dataset.name === name) this.closeView();
    tr.replaceWith(this.deletedRow(undefined, removed));
    const focusTaken = next !== null && next.isConnected && !next.disabled;
    if (focusTaken) next.focus();
    this.announce(
      `Usunięto zapis rozmowy ${name}. Przez ${UNDO_MS / 1000} sekund możesz go przywrócić przyciskiem Cofnij.`,
    );
    await this.draw();
    return focusTaken;
  }

  nextDeletable(tr) {
    for (let row = tr.nextElementSibling; row !== null; row = row.nextElementSibling) {
      const b = row.querySelector('button[data-action="delete"]');
      if (b !== null && !b.disabled) return b;
    }
    return null;
  }

  async undo(name) {
    const back = await this.store.restore(name);
    this.announce(back ? `Przywrócono zapis rozmowy ${name}.` : `Nie da się już przywrócić zapisu rozmowy ${name}.`);
    await this.draw();
    return false;
  }

  // Usuń wszystkie asks first, counting what it would delete.
  ask() {
    const running = Number(this.section.dataset.count) - this.deletable;
    this.question.querySelector(".words").textContent =
      `Usunąć ${logsWords(this.deletable)}${RUNNING_KEPT[Math.min(running, 2)]}? Tego nie da się cofnąć.`;
    this.question.hidden = false;
    this.question.querySelector('[data-action="delete-all-no"]').focus();
    return true;
  }

  answer() {
    this.question.hidden = true;
    return false;
  }

  // Every log that no tab is writing, and what went said on screen.
  async removeAll() {
    this.question.hidden = true;
    const { deleted, kept } = await this.store.removeAll();
    const words =
      deleted === 0
        ? `Nie usunięto żadnego zapisu rozmowy: ${kept === 1 ? "ta rozmowa jeszcze trwa" : "wszystkie te rozmowy jeszcze trwają"}.`
        : `Usunięto ${logsWords(deleted)}${kept > 0 ? `; ${keptWords(kept)}` : ""}.`;
    this.outcome.textContent = words;
    this.outcome.hidden = false;
    await this.draw();
    return false;
  }

  // Escape closes the question, or else the log on view; true when it did.
  escape() {
    if (!this.question.hidden) {
      this.answer();
      return true;
    }
    if (!this.view.hidden) {
      this.close();
      return true;
    }
    return false;
  }
}
