// The logs in a web page live in the browser's IndexedDB, through the
// page's log store (web/log_store.js), one record a log. A log is written
// by one tab only: the store holds a lock on its name while the log is
// open, and creates the record with an add that fails when the name
// exists; a name that another tab holds is taken, as a stored one is.
//
// The store answers later, so every call waits for it.
#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/shared/file_output.h"
#include "platform/web/store_failure.h"

// What the page does for the program: Module.pageScreen and Module.logStore
// are the page's objects, handed to the module when the page makes it.
// clang-format off
EM_ASYNC_JS(int, storeHas, (const char* name), {
  return await Module.logStore.has(UTF8ToString(name));
});
// The names, one after another with a line end after each, in memory that
// the caller frees; null when the store cannot be listed.
EM_ASYNC_JS(char*, storeNames, (const char* prefix), {
  const names = await Module.logStore.names(UTF8ToString(prefix));
  if (names === null) return 0;
  const text = names.map((name) => name + "\n").join("");
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});
// A descriptor, or minus the failure.
EM_ASYNC_JS(int, storeCreate, (const char* name), {
  return await Module.logStore.create(UTF8ToString(name));
});
EM_ASYNC_JS(int, storeAppend, (int descriptor, const char* bytes, std::size_t size), {
  return await Module.logStore.append(descriptor, HEAPU8.slice(bytes, bytes + size));
});
EM_JS(bool, storeCutBack, (int descriptor, double size), {
  return Module.logStore.cutBack(descriptor, size);
});
EM_ASYNC_JS(int, storeClose, (int descriptor), {
  return await Module.logStore.close(descriptor);
});
// clang-format on

namespace {

int errorOf(int failure) {
  switch (static_cast<StoreFailure>(failure)) {
    case StoreFailure::None:
      return 0;
    case StoreFailure::Exists:
      return EEXIST;
    case StoreFailure::Full:
      return ENOSPC;
    case StoreFailure::Unavailable:
      return EACCES;
    case StoreFailure::Cleared:
      return ESTALE;
    default:
      return EIO;
  }
}

IoResult resultOf(int failure) {
  return {errorOf(failure), 0};
}

}  // namespace

// The page keeps its logs in the browser's store, in no folder.
std::string currentFolder() {
  return {};
}

bool logNameTaken(std::string_view name) {
  return storeHas(std::string(name).c_str()) != 0;
}

// The store holds logs, and nothing else.
bool nameIsFolder(std::string_view) {
  return false;
}

bool listTakenNames(std::string_view prefix, std::vector<std::string>& names) {
  char* text = storeNames(std::string(prefix).c_str());
  if (text == nullptr) return false;
  for (const char* line = text; *line != '\0';) {
    const char* end = std::strchr(line, '\n');
    names.emplace_back(line, end);
    line = end + 1;
  }
  std::free(text);
  return true;
}

IoResult createNew(TextFile& file, std::string_view name) {
  const int descriptor = storeCreate(std::string(name).c_str());
  if (descriptor < 0) return resultOf(-descriptor);
  file.descriptor = descriptor;
  return {};
}

// The store takes the whole piece or nothing, and keeps the log up to its
// last line end until it is closed.
Written writeSome(TextFile& file, const char* data, std::size_t size) {
  const IoResult r = resultOf(storeAppend(file.descriptor, data, size));
  return {succeeded(r) ? size : 0, r.error};
}

// A piece taken before a refused one may end in part of a line: the store
// drops it, so that the close cannot keep it.
bool cutBackTo(TextFile& file, std::uint64_t size) {
  return storeCutBack(file.descriptor, double(size));
}

IoResult closeOut(TextFile& file) {
  return resultOf(storeClose(file.descriptor));
}
