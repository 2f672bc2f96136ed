// The list of stored logs: each one can be read as text, downloaded as the
// very bytes the program wrote, or deleted.

const SIZE_WORDS = (size) => `${size} B`;

export class LogList {
  // `textOf(bytes)` turns a log's bytes into its text.
  constructor(section, store, textOf) {
    this.section = section;
    this.store = store;
    this.textOf = textOf;
    this.table = section.querySelector("tbody");
    this.empty = section.querySelector(".empty");
    this.unavailable = section.querySelector(".unavailable");
    this.view = section.querySelector(".view");
    this.viewName = this.view.querySelector("h3");
    this.viewText = this.view.querySelector("pre");
    this.table.addEventListener("click", (e) => this.onClick(e));
    this.refreshing = Promise.resolve();
  }

  refresh() {
    this.refreshing = this.refreshing.then(() => this.draw());
    return this.refreshing;
  }

  async draw() {
    let logs;
    try {
      logs = await this.store.list();
    } catch {
      this.unavailable.hidden = false;
      this.empty.hidden = true;
      this.table.replaceChildren();
      return;
    }
    this.unavailable.hidden = true;
    this.empty.hidden = logs.length > 0;
    const inUse = this.store.inUse();
    this.table.replaceChildren(...logs.map((log) => this.row(log, inUse.has(log.name))));
    this.section.dataset.count = String(logs.length);
  }

  row(log, inUse) {
    const tr = document.createElement("tr");
    tr.dataset.name = log.name;
    const name = document.createElement("th");
    name.scope = "row";
    name.textContent = log.name;
    const size = document.createElement("td");
    size.textContent = SIZE_WORDS(log.size);
    const actions = document.createElement("td");
    actions.append(
      this.button("read", "Czytaj", log.name),
      this.button("download", "Pobierz", log.name),
      this.button("delete", "Usuń", log.name),
    );
    if (inUse) {
      // This page is still writing it.
      const remove = actions.lastElementChild;
      remove.disabled = true;
      remove.title = "Ta rozmowa jeszcze trwa";
    }
    tr.append(name, size, actions);
    return tr;
  }

  button(action, words, name) {
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.action = action;
    b.textContent = words;
    b.setAttribute("aria-label", `${words} ${name}`);
    return b;
  }

  async onClick(e) {
    const button = e.target.closest("button");
    if (button === null) return;
    const name = button.closest("tr").dataset.name;
    const action = button.dataset.action;
    if (action === "read") await this.read(name);
    if (action === "download") await this.download(name);
    if (action === "delete") await this.remove(name);
  }

  async read(name) {
    const bytes = await this.store.read(name);
    if (bytes === null) return this.refresh();
    this.viewName.textContent = name;
    this.viewText.textContent = this.textOf(bytes);
    this.view.hidden = false;
    this.view.dataset.name = name;
  }

  async download(name) {
    const bytes = await this.store.read(name);
    if (bytes === null) return this.refresh();
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
  }

  async remove(name) {
    await this.store.remove(name);
    if (this.view.dataset.name === name) this.view.hidden = true;
    await this.refresh();
  }
}
