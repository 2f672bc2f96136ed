// The list of stored logs: each one can be read as text, downloaded as the
// very bytes the program wrote or as UTF-8 text, or deleted (and brought
// back for a while); all of them can be downloaded in one zip, or deleted
// at once after a question. The list follows every tab's writes.

import { LogName } from "./page_facts.js";

const UNDO_MS = 10_000; // how long a deleted log can be brought back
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
    name.startsWith(LogName.base) && number.length === LogName.digits && /^\d+$/.test(number) && Number(number) > 0 && Number(number) <= LogName.last
  );
}

const two = (n) => String(n).padStart(2, "0");

// The time of a log's last turn, as a Polish reader writes it.
function timeWords(time) {
  const t = new Date(time);
  return `${two(t.getDate())}.${two(t.getMonth() + 1)}.${t.getFullYear()} ${two(t.getHours())}:${two(t.getMinutes())}`;
}

function saveFile(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// fflate (fflate.js, next to the page), loaded the first time a zip is made.
let zipLibrary = null;
function loadZipLibrary() {
  zipLibrary ??= new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "fflate.js";
    script.onload = () => resolve(globalThis.fflate);
    script.onerror = () => {
      zipLibrary = null;
      reject(new Error("fflate.js"));
    };
    document.head.append(script);
  });
  return zipLibrary;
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
    this.empty = section.querySelector(".empty");
    this.unavailable = section.querySelector(".unavailable");
    this.allTaken = false; // every name the program gives a log is stored
    this.tools = section.querySelector(".tools");
    this.question = section.querySelector(".question");
    this.view = section.querySelector(".view");
    this.viewName = this.view.querySelector("h3");
    this.viewText = this.view.querySelector("pre");
    this.deleted = new Map(); // name -> what brings it back, for a while
    this.onChange = () => {}; // after each drawing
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
    try {
      logs = await this.store.list();
    } catch {
      this.unavailable.hidden = false;
      this.empty.hidden = true;
      this.tools.hidden = true;
      this.table.replaceChildren();
      this.closeView();
      this.section.dataset.count = "0";
      this.onChange();
      return;
    }
    this.unavailable.hidden = true;
    this.empty.hidden = logs.length > 0;
    this.tools.hidden = logs.length === 0;
    this.section.dataset.count = String(logs.length);
    this.allTaken = logs.filter((log) => isLogName(log.name)).length === LogName.last;

    const rows = new Map([...this.table.children].map((tr) => [tr.dataset.name ?? tr.dataset.deleted, tr]));
    const wanted = [];
    for (const log of logs) wanted.push(this.row(rows.get(log.name), log));
    for (const name of this.deleted.keys()) {
      if (logs.some((log) => log.name === name)) continue;
      const tr = rows.get(name);
      wanted.push(tr?.dataset.deleted === name ? tr : this.deletedRow(name));
    }
    wanted.sort((a, b) => (a.dataset.name ?? a.dataset.deleted).localeCompare(b.dataset.name ?? b.dataset.deleted));
    const viewed = wanted.findIndex((tr) => !this.view.hidden && tr.dataset.name === this.view.dataset.name);
    if (viewed >= 0) wanted.splice(viewed + 1, 0, this.viewRow);
    else this.closeView(); // a log deleted, here or in another tab, is not left on view
    this.place(wanted);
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
      actions.append(
        this.button("read", "Czytaj", log.name),
        this.button("download", "Pobierz", log.name),
        this.button("text", "Pobierz tekst", log.name),
        this.button("delete", "Usuń", log.name),
      );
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

  // What stands in a deleted log's place while it can be brought back.
  deletedRow(name) {
    const tr = document.createElement("tr");
    tr.dataset.deleted = name;
    tr.className = "deleted";
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = name;
    const words = document.createElement("td");
    words.colSpan = 2;
    words.textContent = "usunięty";
    const actions = document.createElement("td");
    actions.className = "actions";
    actions.append(this.button("undo", "Cofnij", name));
    tr.append(th, words, actions);
    return tr;
  }

  note(words) {
    const span = document.createElement("span");
    span.className = "why";
    span.textContent = words;
    return span;
  }

  button(action, words, name) {
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.action = action;
    b.textContent = words;
    if (name !== undefined) b.setAttribute("aria-label", `${words} ${name}`);
    return b;
  }

  async onClick(e) {
    const button = e.target.closest("button");
    if (button === null || button.disabled) return;
    const tr = button.closest("tr");
    const name = tr === null ? null : tr.dataset.name ?? tr.dataset.deleted;
    const actions = {
      read: () => this.read(name),
      download: () => this.download(name),
      text: () => this.downloadText(name),
      delete: () => this.remove(name, tr),
      undo: () => this.undo(name),
      close: () => this.closeView(),
      "download-all": () => this.downloadAll(),
      "delete-all": () => this.ask(),
      "delete-all-yes": () => this.removeAll(),
      "delete-all-no": () => this.answer(),
    };
    const action = actions[button.dataset.action];
    if (action === undefined) return;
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

  // Every log in one zip, each file with the time of its last turn.
  async downloadAll() {
    const [fflate, logs] = await Promise.all([loadZipLibrary(), this.store.readAll()]);
    const files = {};
    for (const log of logs) {
      files[log.name] = [log.bytes, { mtime: log.time === null ? new Date() : new Date(log.time) }];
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
    this.deleted.set(name, { removed, timer: setTimeout(() => this.forget(name), UNDO_MS) });
    if (this.view.dataset.name === name) this.closeView();
    tr.replaceWith(this.deletedRow(name));
    const focusTaken = next !== null && next.isConnected && !next.disabled;
    if (focusTaken) next.focus();
    this.announce(`Usunięto ${name}. Cofnij przywróci go przez ${UNDO_MS / 1000} sekund.`);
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
    const entry = this.deleted.get(name);
    if (entry === undefined) return false;
    clearTimeout(entry.timer);
    this.deleted.delete(name);
    const back = await this.store.restore(entry.removed);
    this.announce(back ? `Przywrócono ${name}.` : `Nie da się przywrócić ${name}: nowa rozmowa zajęła już tę nazwę.`);
    this.table.querySelector(`tr[data-deleted="${CSS.escape(name)}"]`)?.remove();
    await this.draw();
    return false;
  }

  // The time to bring a deleted log back is over.
  forget(name) {
    const entry = this.deleted.get(name);
    if (entry === undefined) return;
    this.deleted.delete(name);
    this.table.querySelector(`tr[data-deleted="${CSS.escape(name)}"]`)?.remove();
    this.refresh();
  }

  // Usuń wszystkie asks first.
  ask() {
    const count = Number(this.section.dataset.count);
    this.question.querySelector(".words").textContent =
      `Usunąć wszystkie zapisane rozmowy (${count})? Tego nie da się cofnąć.`;
    this.question.hidden = false;
    this.question.querySelector('[data-action="delete-all-no"]').focus();
    return true;
  }

  answer() {
    this.question.hidden = true;
    return false;
  }

  // Every log that no tab is writing.
  async removeAll() {
    this.question.hidden = true;
    const kept = await this.store.removeAll();
    this.announce(kept === 0 ? "Usunięto wszystkie rozmowy." : `Usunięto wszystkie rozmowy prócz trwających (${kept}).`);
    await this.draw();
    return false;
  }
}
