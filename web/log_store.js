// The conversation logs in the browser's IndexedDB: database "trelomat",
// object store "logs", one record a log, its name the key and its bytes
// (Mazovia text, CR LF line ends) the value, exactly as the console program
// writes its files. Beside it, store "details" keeps each log's size and the
// time of its last write, for the list, and store "deleted" keeps each
// deleted log for a while, so that it can be brought back: until then its
// name is taken, in every tab, as a stored one is.
//
// Every tab of the site has its own copy of this store, and several may be
// open at once. A log is written by one tab only: the tab holds a Web Lock
// named after the log for as long as the log is open (the browser lets go
// of it when the tab is closed or crashes), and creates its record with
// `add`, which fails when the name is there already. A name that another
// tab holds is taken, as a stored one is; a delete takes the lock too, so
// it never races with the writer. Writing puts the whole log again in one
// transaction: a record is always a log as it was after some write, and a
// failed write leaves the last one in place.
//
// The store lets go of the database when another tab or the browser asks
// for it (a delete, an upgrade, the site's data cleared), and opens it
// afresh when next needed; the logs it was writing then are lost.

import { StoreFailure } from "./page_facts.js";
import { takeStarted } from "./started.js";

const DATABASE = "trelomat";
const VERSION = 3;
const LOGS = "logs";
const DETAILS = "details"; // name -> { size, time }: bytes, and ms since 1970
const DELETED = "deleted"; // name -> { bytes, details, until }: ms since 1970
const STORES = [LOGS, DETAILS, DELETED];
export const UNDO_MS = 10_000; // how long a deleted log can be brought back
const LOCK = "trelomat-log "; // and the log's name

// How an operation fails: the program's numbers, written by the build
// (page_facts.js).
export { StoreFailure };

const LF = 10;

// Whatever keeps the database from opening: no IndexedDB, storage switched
// off for the site, a private window that keeps nothing.
const UNAVAILABLE = { name: "Unavailable" };

function failureOf(error) {
  if (error === UNAVAILABLE) return StoreFailure.Unavailable;
  const name = error && error.name;
  if (name === "ConstraintError") return StoreFailure.Exists;
  if (name === "QuotaExceededError") return StoreFailure.Full;
  if (name === "InvalidStateError") return StoreFailure.Cleared; // the connection was closed
  return StoreFailure.Failed;
}

export function openDatabase() {
  return new Promise((resolve, reject) => {
    let request;
    try {
      request = indexedDB.open(DATABASE, VERSION);
    } catch {
      reject(UNAVAILABLE);
      return;
    }
    request.onupgradeneeded = () => {
      const database = request.result;
      for (const store of STORES) {
        if (!database.objectStoreNames.contains(store)) database.createObjectStore(store);
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(UNAVAILABLE);
    request.onblocked = () => reject(UNAVAILABLE);
  });
}

// Runs `work` on the stores in one transaction; resolves with what work
// returned once the transaction is complete, so that a write is known to
// be kept.
function inTransaction(database, mode, work) {
  return new Promise((resolve, reject) => {
    let result;
    let tx;
    try {
      tx = database.transaction(STORES, mode);
      result = work(...STORES.map((store) => tx.objectStore(store)));
    } catch (error) {
      reject(error);
      return;
    }
    tx.oncomplete = () => resolve(result);
    // A failed request aborts the transaction: an add of a name that is
    // there already keeps nothing.
    tx.onabort = () => reject(tx.error ?? { name: "AbortError" });
  });
}

function lastLineEnd(bytes) {
  return bytes.lastIndexOf(LF) + 1;
}

// Web Locks, where the browser has them: not on a page served from an
// origin that is not secure, and a browser that keeps nothing for the site
// may refuse them (SecurityError). Without them the add alone keeps two
// tabs apart.
function webLocks() {
  try {
    return typeof navigator !== "undefined" && navigator.locks ? navigator.locks : null;
  } catch {
    return null;
  }
}
let locks = webLocks();
const NO_LOCK = { release: async () => {} };

// The lock of a log's name, held until `release()`, which resolves once
// the lock is let go of; null when another tab holds it.
function hold(name) {
  if (locks === null) return Promise.resolve(NO_LOCK);
  return new Promise((resolve) => {
    const refused = () => {
      locks = null; // the browser has none for this page
      resolve(NO_LOCK);
    };
    let letGo;
    let held;
    try {
      held = locks.request(LOCK + name, { ifAvailable: true }, (lock) => {
        if (lock === null) {
          resolve(null);
          return undefined;
        }
        return new Promise((release) => {
          letGo = release;
          resolve({ release: () => (letGo(), held) });
        });
      });
    } catch {
      refused();
      return;
    }
    held.catch(refused);
  });
}

// The browser readies the site's locks when first asked, some milliseconds
// after the database; asked early, they are ready by the time the first
// log is made.
export function readyLocks() {
  try {
    locks?.query().catch(() => {});
  } catch {
    // refused, as by a browser that keeps nothing for the site
  }
}

// The names of the logs that some tab holds now. A tab waiting for a log
// to be free holds it shared for a moment, which is not holding it.
async function heldNames() {
  if (locks === null) return new Set();
  let state;
  try {
    state = await locks.query();
  } catch {
    locks = null;
    return new Set();
  }
  return new Set(
    state.held.filter((l) => l.mode === "exclusive" && l.name.startsWith(LOCK)).map((l) => l.name.slice(LOCK.length)),
  );
}

export class LogStore {
  constructor() {
    this.database = null;
    this.connection = null; // the database once opened, for what cannot wait
    this.open = new Map(); // descriptor -> log being written by this tab
    this.nextDescriptor = 0;
    this.mine = new Set(); // names of the logs this tab is writing
    this.watched = new Set(); // names held elsewhere, waited for
    this.lastFailure = StoreFailure.None;
    this.ahead = null; // the names asked for before the program asks, in lookAhead
    this.changed = () => {}; // told when this tab has changed the logs
    this.freed = () => {}; // told when another tab has let go of a log
  }

  // The database, opened when first needed and again after it was lost.
  connect() {
    if (this.database === null) {
      const opening = takeStarted("database") ?? openDatabase();
      this.database = opening;
      opening.then(
        (database) => {
          this.connection = database;
          database.onversionchange = (e) => this.lose(database, opening, e.newVersion === null);
          database.onclose = () => this.lose(database, opening, true);
        },
        () => {
          if (this.database === opening) this.database = null; // asked again next time
        },
      );
    }
    return this.database;
  }

  // Another tab deletes or upgrades the database, or the browser clears
  // the site's data: the connection goes, and so do the logs being written.
  lose(database, opening, cleared) {
    database.close();
    if (this.database === opening) this.database = null;
    if (this.connection === database) this.connection = null;
    for (const log of this.open.values()) log.lost = cleared ? StoreFailure.Cleared : StoreFailure.Failed;
    this.changed();
  }

  async run(mode, work) {
    const database = await this.connect();
    return inTransaction(database, mode, work);
  }

  failed(error) {
    this.lastFailure = failureOf(error);
    return this.lastFailure;
  }

  // Names beginning with `prefix`, stored or deleted for now, or null when
  // the store cannot be read. The logs that hold nothing and that no tab is
  // writing (those of conversations closed or reloaded before their first
  // turn) are dropped on the way, so that a name chosen from these is never
  // one that such a log keeps. A name that another tab holds is one of
  // these but for the moment between its lock and its add: a create of it
  // then fails, `has` finds it held, and the program goes on to the next.
  async names(prefix) {
    const surveying = this.ahead ?? this.survey();
    this.ahead = null;
    try {
      const { stored, deleted, dropped } = await surveying;
      const names = new Set([...stored.filter((name) => !dropped.includes(name)), ...deleted]);
      return [...names].filter((key) => typeof key === "string" && key.startsWith(prefix));
    } catch (error) {
      this.failed(error);
      return null;
    }
  }

  // The names as the program's first look at them will ask, asked before
  // it does, while its module starts: the next call of names takes them.
  lookAhead() {
    this.ahead = this.survey();
    this.ahead.catch(() => {}); // said by names, when asked
  }

  // Every name stored or deleted for now, as one transaction saw them, and
  // the logs that held nothing, which are dropped unless a tab holds them.
  // The details (small) tell which logs may hold nothing, and those few
  // are read to be sure: a log stored without its details, or by an
  // earlier page, is never taken for empty.
  async survey() {
    const reading = this.run("readonly", (logs, details, deleted) => {
      const now = Date.now();
      const seen = { stored: [], deleted: [], empty: [] };
      const stored = logs.getAllKeys();
      stored.onsuccess = () => (seen.stored = stored.result);
      const removedNames = deleted.getAllKeys();
      const removed = deleted.getAll();
      removed.onsuccess = () => (seen.deleted = removedNames.result.filter((_, i) => removed.result[i].until > now));
      const known = details.getAllKeys();
      const sizes = details.getAll();
      sizes.onsuccess = () =>
        known.result.forEach((name, i) => {
          if (sizes.result[i].size !== 0) return;
          const log = logs.get(name);
          log.onsuccess = () => log.result?.byteLength === 0 && seen.empty.push(name);
        });
      return seen;
    });
    const found = await reading;
    return { ...found, dropped: await this.dropUnheld(found.empty) };
  }

  // 1 when a log of that name is stored, held or deleted for now; 0 when
  // not, or when nobody can tell.
  async has(name) {
    try {
      let count = 0;
      await this.run("readonly", (logs, details, deleted) => {
        const now = Date.now();
        const stored = logs.count(name);
        const removed = deleted.get(name);
        removed.onsuccess = () => (count = stored.result + (removed.result?.until > now ? 1 : 0));
      });
      return count > 0 || (await heldNames()).has(name) ? 1 : 0;
    } catch {
      return 0;
    }
  }

  // A descriptor for the new, empty log, or minus a StoreFailure.
  async create(name) {
    const lock = await hold(name);
    if (lock === null) return -StoreFailure.Exists;
    try {
      await this.run("readwrite", (logs, details) => {
        logs.add(new Uint8Array(0), name);
        details.put({ size: 0, time: Date.now() }, name);
      });
    } catch (error) {
      await lock.release();
      return -this.failed(error);
    }
    const descriptor = this.nextDescriptor++;
    this.open.set(descriptor, { name, lock, bytes: new Uint8Array(0), kept: 0, lost: StoreFailure.None });
    this.mine.add(name);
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
      const failure = await this.put(log, grown.subarray(0, whole));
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
    const failure = log.kept === log.bytes.length ? StoreFailure.None : await this.put(log, log.bytes);
    this.mine.delete(log.name);
    await log.lock.release();
    this.changed();
    return failure;
  }

  async put(log, bytes) {
    if (log.lost !== StoreFailure.None) {
      this.lastFailure = log.lost;
      return log.lost;
    }
    try {
      await this.run("readwrite", (logs, details) => {
        logs.put(bytes.slice(), log.name);
        details.put({ size: bytes.length, time: Date.now() }, log.name);
      });
    } catch (error) {
      return this.failed(error);
    }
    this.changed();
    return StoreFailure.None;
  }

  // For the list of logs, as one transaction saw them: every stored log by
  // name, with its size, the time of its last write (null when not known)
  // and who is writing it: "here", "elsewhere" or null; and every deleted
  // log that can still be brought back, { name, until }.
  async list() {
    const held = await heldNames();
    let deletedLogs;
    const logs = await this.run("readonly", (logs, details, deleted) => {
      const now = Date.now();
      const found = [];
      const removedNames = deleted.getAllKeys();
      const removed = deleted.getAll();
      removed.onsuccess = () => {
        deletedLogs = removedNames.result
          .map((name, i) => ({ name, until: removed.result[i].until }))
          .filter((log) => log.until > now);
      };
      const names = logs.getAllKeys();
      const known = details.getAllKeys();
      const values = details.getAll();
      values.onsuccess = () => {
        const byName = new Map(known.result.map((name, i) => [name, values.result[i]]));
        for (const name of names.result) {
          const log = { name, size: 0, time: null };
          found.push(log);
          const d = byName.get(name);
          if (d !== undefined) Object.assign(log, d);
          // A log stored without its details, as by an earlier page.
          else logs.get(name).onsuccess = (e) => (log.size = e.target.result.byteLength);
        }
      };
      return found;
    });
    for (const log of logs) {
      log.writer = this.mine.has(log.name) ? "here" : held.has(log.name) ? "elsewhere" : null;
      if (log.writer === "elsewhere") this.watch(log.name);
    }
    return { logs, deleted: deletedLogs };
  }

  // Waits for another tab to let go of a log, closed or crashed.
  watch(name) {
    if (locks === null || this.watched.has(name)) return;
    this.watched.add(name);
    locks
      .request(LOCK + name, { mode: "shared" }, () => {})
      .finally(() => {
        this.watched.delete(name);
        this.freed();
      });
  }

  async read(name) {
    let bytes;
    await this.run("readonly", (logs) => {
      const request = logs.get(name);
      request.onsuccess = () => (bytes = request.result);
    });
    return bytes === undefined ? null : new Uint8Array(bytes);
  }

  // Every stored log's bytes and time, for the zip of them all.
  async readAll() {
    return this.run("readonly", (logs, details) => {
      const all = [];
      const names = logs.getAllKeys();
      const values = logs.getAll();
      const known = details.getAllKeys();
      const times = details.getAll();
      times.onsuccess = () => {
        const byName = new Map(known.result.map((name, i) => [name, times.result[i].time]));
        names.result.forEach((name, i) => {
          all.push({ name, bytes: new Uint8Array(values.result[i]), time: byName.get(name) ?? null });
        });
      };
      return all;
    });
  }

  // Deletes a log unless some tab is writing it, keeping it for UNDO_MS to
  // be brought back. Resolves with { name, until } (ms since 1970); or with
  // null when the log is being written, or not there.
  async remove(name) {
    const lock = await hold(name);
    if (lock === null) return null;
    let removed = null;
    try {
      await this.run("readwrite", (logs, details, deleted) => {
        const bytes = logs.get(name);
        const known = details.get(name);
        known.onsuccess = () => {
          if (bytes.result === undefined) return;
          removed = { name, until: Date.now() + UNDO_MS };
          deleted.put({ bytes: bytes.result, details: known.result, until: removed.until }, name);
          logs.delete(name);
          details.delete(name);
        };
        forgetExpired(deleted);
      });
    } finally {
      await lock.release();
      this.changed();
    }
    return removed;
  }

  // Deletes, in one transaction, every log that no tab is writing; resolves
  // with the number deleted and the number kept, { deleted, kept }. What
  // was deleted before and can still be brought back can still be.
  async removeAll() {
    const { logs } = await this.list();
    const free = [];
    await Promise.all(
      logs.map(async (log) => {
        const lock = log.writer === null ? await hold(log.name) : null;
        if (lock !== null) free.push({ name: log.name, lock });
      }),
    );
    let deleted = 0;
    try {
      await this.run("readwrite", (logs, details) => {
        for (const { name } of free) {
          logs.count(name).onsuccess = (e) => (deleted += e.target.result);
          logs.delete(name);
          details.delete(name);
        }
      });
    } finally {
      await Promise.all(free.map(({ lock }) => lock.release()));
      this.changed();
    }
    return { deleted, kept: logs.length - deleted };
  }

  // A deleted log back as it was, while its time lasts; false when it
  // cannot be any more.
  async restore(name) {
    const lock = await hold(name);
    if (lock === null) return false;
    let back = false;
    try {
      await this.run("readwrite", (logs, details, deleted) => {
        const request = deleted.get(name);
        request.onsuccess = () => {
          const removed = request.result;
          if (removed === undefined || removed.until <= Date.now()) return;
          logs.add(removed.bytes, name);
          if (removed.details !== undefined) details.put(removed.details, name);
          deleted.delete(name);
          back = true;
        };
      });
      return back;
    } catch {
      return false;
    } finally {
      await lock.release();
      this.changed();
    }
  }

  // Drops the logs that hold nothing and that no tab is writing: those of
  // conversations closed or reloaded before their first turn. A log with a
  // turn is always kept.
  async dropEmpty() {
    try {
      await this.survey();
    } catch {
      // left for the next time
    }
  }

  // Of the logs that held nothing, drops those that no tab holds; resolves
  // with the names dropped. Each is held while it goes, as a delete holds
  // it, so that no tab makes a new log of that name in the meantime; and it
  // goes only if it still holds nothing. A log that another tab holds is
  // watched, to be dropped once that tab lets go of it.
  async dropUnheld(empty) {
    if (locks === null) return []; // whether another tab writes one, nobody can tell
    const free = [];
    await Promise.all(
      empty.map(async (name) => {
        const lock = await hold(name);
        if (lock !== null) free.push({ name, lock });
        else if (!this.mine.has(name)) this.watch(name);
      }),
    );
    if (free.length === 0) return [];
    const dropped = [];
    try {
      await this.run("readwrite", (logs, details) => {
        for (const { name } of free) dropIfEmpty(logs, details, name, dropped);
      });
    } catch {
      return []; // left for the next time
    } finally {
      await Promise.all(free.map(({ lock }) => lock.release()));
      // The list is drawn again only for a change: a drawing waits for
      // every log, and the conversation's start would wait for it.
      if (dropped.length > 0) this.changed();
    }
    return dropped;
  }

  // The tab goes: the logs it is writing that hold nothing yet go with it.
  // Whatever the browser does not finish now, dropEmpty does next time.
  dropOwnEmpty() {
    const empty = [...this.open.values()].filter((log) => log.bytes.length === 0 && log.lost === StoreFailure.None);
    if (empty.length === 0 || this.connection === null) return;
    try {
      const tx = this.connection.transaction([LOGS, DETAILS], "readwrite");
      for (const { name } of empty) dropIfEmpty(tx.objectStore(LOGS), tx.objectStore(DETAILS), name);
      tx.commit?.();
    } catch {
      // the connection is gone already
    }
  }
}

function dropIfEmpty(logs, details, name, dropped = []) {
  const request = logs.get(name);
  request.onsuccess = () => {
    if (request.result === undefined || request.result.byteLength !== 0) return;
    logs.delete(name);
    details.delete(name);
    dropped.push(name);
  };
}

// Deleted logs whose time to be brought back is over go for good.
function forgetExpired(deleted) {
  const now = Date.now();
  const request = deleted.openCursor();
  request.onsuccess = () => {
    const cursor = request.result;
    if (cursor === null) return;
    if (cursor.value.until <= now) cursor.delete();
    cursor.continue();
  };
}

// A store that keeps nothing, for a conversation without a log when the
// browser refuses to store: its log is made and written, and goes with it.
export const keepingNothing = {
  names: async () => [],
  has: async () => 0,
  create: async () => 0,
  append: async () => StoreFailure.None,
  close: async () => StoreFailure.None,
};
