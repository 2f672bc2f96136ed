// The page's system for the platform's contract tests: the logs' store in
// IndexedDB (under node, fake-indexeddb's), reached here by the browser's
// own calls rather than the page's log store. The store is one flat list of
// names; the scratch folder is the store emptied.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "system.h"

// clang-format off
EM_ASYNC_JS(void, storeRun, (const char* what, const char* name, const char* bytes, int size), {
  const database = await new Promise((resolve, reject) => {
    const request = indexedDB.open("trelomat", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("logs");
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  const action = UTF8ToString(what);
  const key = UTF8ToString(name);
  const value = HEAPU8.slice(bytes, bytes + size);
  await new Promise((resolve, reject) => {
    const tx = database.transaction("logs", "readwrite");
    const logs = tx.objectStore("logs");
    if (action === "clear") logs.clear();
    if (action === "put") logs.put(value, key);
    tx.oncomplete = resolve;
    tx.onabort = () => reject(tx.error);
  });
  database.close();
});
// The record's bytes, in memory that the caller frees, or null when there
// is none.
EM_ASYNC_JS(char*, storeGet, (const char* name, int* size), {
  const database = await new Promise((resolve, reject) => {
    const request = indexedDB.open("trelomat", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("logs");
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  const bytes = await new Promise((resolve, reject) => {
    const request = database.transaction("logs").objectStore("logs").get(UTF8ToString(name));
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  database.close();
  if (bytes === undefined) return 0;
  const memory = _malloc(bytes.byteLength + 1);
  HEAPU8.set(new Uint8Array(bytes), memory);
  HEAP32[size >> 2] = bytes.byteLength;
  return memory;
});
// clang-format on

const SystemFacts kSystem = {
    .nameTaken = EEXIST,
    .noSuchFile = ENOENT,
    .readingAFolder = 0,
    .hasFolders = false,
    .namesIgnoreCase = false,
};

void enterScratchFolder() {
  storeRun("clear", "", nullptr, 0);
}

void leaveScratchFolder() {
  storeRun("clear", "", nullptr, 0);
}

std::string scratchPath(std::string_view name) {
  return std::string(name);
}

void makeFile(std::string_view name, std::string_view bytes) {
  storeRun("put", std::string(name).c_str(), bytes.data(), int(bytes.size()));
}

void makeFolder(std::string_view) {}

std::string contentsOf(std::string_view name) {
  int size = 0;
  char* bytes = storeGet(std::string(name).c_str(), &size);
  if (bytes == nullptr) return {};
  std::string text(bytes, std::size_t(size));
  std::free(bytes);
  return text;
}

bool isFolder(std::string_view) {
  return false;
}

bool exists(std::string_view name) {
  int size = 0;
  char* bytes = storeGet(std::string(name).c_str(), &size);
  std::free(bytes);
  return bytes != nullptr;
}
