// The page's system for the platform's contract tests: the logs' store in
// IndexedDB (under node, fake-indexeddb's), reached here by the browser's
// own calls rather than the page's log store. The store is one flat list of
// names; the scratch folder is the store emptied.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "system.h"

// clang-format off
// Does `what` ("clear", "put" or "get") to the store in one transaction. A
// get gives the record's bytes in memory that the caller frees, with their
// number in `size`, or null when there is no such record.
EM_ASYNC_JS(char*, storeDo, (const char* what, const char* name, const char* bytes, int* size), {
  // At whatever version the page's store has made it.
  const database = await new Promise((resolve, reject) => {
    const request = indexedDB.open("trelomat");
    request.onupgradeneeded = () => request.result.createObjectStore("logs");
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  const action = UTF8ToString(what);
  const key = UTF8ToString(name);
  let found;
  await new Promise((resolve, reject) => {
    const tx = database.transaction(database.objectStoreNames, "readwrite");
    const logs = tx.objectStore("logs");
    if (action === "clear") for (const store of database.objectStoreNames) tx.objectStore(store).clear();
    if (action === "put") logs.put(HEAPU8.slice(bytes, bytes + HEAP32[size >> 2]), key);
    if (action === "get") logs.get(key).onsuccess = (event) => (found = event.target.result);
    tx.oncomplete = resolve;
    tx.onabort = () => reject(tx.error);
  });
  database.close();
  if (found === undefined) return 0;
  const memory = _malloc(found.byteLength + 1);
  HEAPU8.set(new Uint8Array(found), memory);
  HEAP32[size >> 2] = found.byteLength;
  return memory;
});
// clang-format on

namespace {

// The record's bytes, or nothing when there is none.
bool getRecord(std::string_view name, std::string& bytes) {
  int size = 0;
  char* memory = storeDo("get", std::string(name).c_str(), nullptr, &size);
  if (memory == nullptr) return false;
  bytes.assign(memory, std::size_t(size));
  std::free(memory);
  return true;
}

}  // namespace

const SystemFacts kSystem = {
    .nameTaken = EEXIST,
    .noSuchFile = ENOENT,
    .readingAFolder = 0,
    .hasFolders = false,
    .namesIgnoreCase = false,
};

void enterScratchFolder() {
  int none = 0;
  storeDo("clear", "", nullptr, &none);
}

void leaveScratchFolder() {
  enterScratchFolder();
}

std::string scratchPath(std::string_view name) {
  return std::string(name);
}

void makeFile(std::string_view name, std::string_view bytes) {
  int size = int(bytes.size());
  storeDo("put", std::string(name).c_str(), bytes.data(), &size);
}

void makeFolder(std::string_view) {}

std::string contentsOf(std::string_view name) {
  std::string bytes;
  getRecord(name, bytes);
  return bytes;
}

bool isFolder(std::string_view) {
  return false;
}

bool exists(std::string_view name) {
  std::string bytes;
  return getRecord(name, bytes);
}
