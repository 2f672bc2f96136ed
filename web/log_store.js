// The conversation logs in the browser's IndexedDB: database "trelomat",
// object store "logs", one record a log, its name the key and its bytes
// (Mazovia text, CR LF line ends) the value, exactly as the console program
// writes its files.
//
// Every page of the site has its own copy of this store, and several may be
// open at once. A log is created with `add`, which fails when the name is
// there already, so two pages never take the same log. Writing puts the
// whole log again in one transaction: a record is always a log as it was
// after some write, and a failed write leaves the last one in place.

const DATABASE = "trelomat";
const STORE = "logs";

// How an operation fails. The numbers are the program's too: StoreFailure
// in src/platform/web/files.cpp.
export const StoreFailure = { None: 0, Exists: 1, Full: 2, Unavailable: 3, Failed: 4 };

const LF = 10;

// Whatever keeps the database from opening: no IndexedDB, storage switched
// off for the site, a private window that keeps nothing.
const UNAVAILABLE = { name: "Unavailable" };

function failureOf(error) {
  if (error === UNAVAILABLE) return StoreFailure.Unavailable;
  const name = error && error.name;
  if (name === "ConstraintError") return StoreFailure.Exists;
  if (name === "QuotaExceededError") return StoreFailure.Full;
  return StoreFailure.Failed;
}

function openDatabase() {
  return new Promise((resolve, reject) => {
    let request;
    try {
      request = indexedDB.open(DATABASE, 1);
    } catch {
      reject(UNAVAILABLE);
      return;
    }
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(UNAVAILABLE);
    request.onblocked = () => reject(UNAVAILABLE);
  });
}

// Runs `work` on the store in one transaction; resolves with what work's
// last request gave once the transaction is complete, so that a write is
// known to be kept.
function inTransaction(database, mode, work) {
  return new Promise((resolve, reject) => {
    let result;
    let tx;
    try {
      tx = database.transaction(STORE, mode);
      const request = work(tx.objectStore(STORE));
      request.onsuccess = () => (result = request.result);
    } catch (error) {
      reject(error);
      return;
    }
    tx.oncomplete = () => resolve(result);
    // A failed request aborts the transaction: an add of a name that is
    // there already keeps nothing.
    tx.onabort = () => reject(tx.error);
  });
}

function lastLineEnd(bytes) {
  return bytes.lastIndexOf(LF) + 1;
}

export class LogStore {
  constructor() {
    this.database = null;
    this.open = new Map(); // descriptor -> log being written by this page
    this.nextDescriptor = 0;
    this.changed = () => {}; // told when this page has created, closed or deleted a log
  }

  // The database, opened once.
  connect() {
    if (this.database === null) {
      this.database = typeof indexedDB === "undefined"
        ? Promise.reject(UNAVAILABLE)
        : openDatabase();
      this.database.catch(() => {});
    }
    return this.database;
  }

  async run(mode, work) {
    const database = await this.connect();
    return inTransaction(database, mode, work);
  }

  // Names beginning with `prefix`, or null when the store cannot be read.
  async names(prefix) {
    try {
      const keys = await this.run("readonly", (s) => s.getAllKeys());
      return keys.filter((key) => typeof key === "string" && key.startsWith(prefix));
    } catch {
      return null;
    }
  }

  // 1 when a log of that name exists; 0 when not, or when nobody can tell.
  async has(name) {
    try {
      return (await this.run("readonly", (s) => s.count(name))) > 0 ? 1 : 0;
    } catch {
      return 0;
    }
  }

  // A descriptor for the new, empty log, or minus a StoreFailure.
  async create(name) {
    try {
      await this.run("readwrite", (s) => s.add(new Uint8Array(0), name));
    } catch (error) {
      return -failureOf(error);
    }
    const descriptor = this.nextDescriptor++;
    this.open.set(descriptor, { name, bytes: new Uint8Array(0), kept: 0 });
    this.changed();
    return descriptor;
  }

  // Adds bytes to a log and stores it up to its last line end, so that a
  // stored log never ends in part of a line while it is being written.
  async append(descriptor, bytes) {
    const log = this.open.get(descriptor);
    if (log === undefined) return StoreFailure.Failed;
    const grown = new Uint8Array(log.bytes.length + bytes.length);
    grown.set(log.bytes);
    grown.set(bytes, log.bytes.length);
    const whole = lastLineEnd(grown);
    if (whole !== log.kept) {
      const failure = await this.put(log.name, grown.subarray(0, whole));
      // What failed to be kept is not tried again.
      if (failure !== StoreFailure.None) return failure;
      log.kept = whole;
    }
    log.bytes = grown;
    return StoreFailure.None;
  }

  // Drops what follows the first `size` bytes of a log being written; false
  // when that cannot be done.
  cutBack(descriptor, size) {
    const log = this.open.get(descriptor);
    if (log === undefined || size < log.kept) return false;
    log.bytes = log.bytes.slice(0, size);
    return true;
  }

  // The rest of the log, even without its line end, and the log is done.
  async close(descriptor) {
    const log = this.open.get(descriptor);
    if (log === undefined) return StoreFailure.Failed;
    this.open.delete(descriptor);
    const failure = log.kept === log.bytes.length
      ? StoreFailure.None
      : await this.put(log.name, log.bytes);
    this.changed();
    return failure;
  }

  async put(name, bytes) {
    try {
      await this.run("readwrite", (s) => s.put(bytes.slice(), name));
      return StoreFailure.None;
    } catch (error) {
      return failureOf(error);
    }
  }

  // The names this page is writing now.
  inUse() {
    return new Set([...this.open.values()].map((log) => log.name));
  }

  // For the list of logs: every stored log, its name and size, by name,
  // as one transaction saw them.
  async list() {
    const database = await this.connect();
    return new Promise((resolve, reject) => {
      const tx = database.transaction(STORE, "readonly");
      const names = tx.objectStore(STORE).getAllKeys();
      const logs = tx.objectStore(STORE).getAll();
      tx.oncomplete = () =>
        resolve(names.result.map((name, i) => ({ name, size: logs.result[i].byteLength })));
      tx.onabort = () => reject(tx.error);
    });
  }

  async read(name) {
    const bytes = await this.run("readonly", (s) => s.get(name));
    return bytes === undefined ? null : new Uint8Array(bytes);
  }

  async remove(name) {
    await this.run("readwrite", (s) => s.delete(name));
    this.changed();
  }
}
