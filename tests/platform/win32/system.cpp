// Windows' system for the platform's contract tests.
#include <windows.h>

#include "platform/win32/wide_text.h"
#include "system.h"

// Windows refuses to open a folder as a file.
const SystemFacts kSystem = {
    .nameTaken = ERROR_FILE_EXISTS,
    .noSuchFile = ERROR_FILE_NOT_FOUND,
    .readingAFolder = ERROR_ACCESS_DENIED,
    .hasFolders = true,
    .namesIgnoreCase = true,
};

bool writableThrough(const ReadOnlyFile& file) {
  DWORD written = 0;
  return WriteFile(wide_text::handleOf(file.descriptor), "x", 1, &written, nullptr) != 0;
}

// A process started without standard input has none to keep open.
// A device: Windows has no named pipe without a server to serve it.
std::string madeNotAFile() {
  return "NUL";
}

bool standardInputStillOpen() {
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  if (in == nullptr || in == INVALID_HANDLE_VALUE) return true;
  DWORD flags = 0;
  return GetHandleInformation(in, &flags) != 0;
}
