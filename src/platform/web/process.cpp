#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/process.h"

// The page's log store fails in these ways (web/files.cpp); the words say
// what they mean in a browser.
std::string_view errorDescription(int error) {
  switch (error) {
    case ENOSPC:
      return "the browser's storage for this page is full";
    case EACCES:
      return "the browser does not let this page store files";
    case EIO:
      return "the browser's storage failed";
    default:
      return strerror(error);
  }
}

// In a page the break key ends a conversation by its exit status, and no
// other signal reaches the program: this is never called there.
void endBySignal(int signal) {
  std::_Exit(128 + signal);
}

// The page stays when its conversation ends.
void holdOwnWindow() {}
