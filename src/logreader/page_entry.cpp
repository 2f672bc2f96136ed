// What the page calls to show a stored log: the same conversion as
// trelomat-log's, Mazovia bytes with CR LF in, UTF-8 lines out.
#include <cstddef>
#include <string>

#include "logreader/log_text.h"

// The text lasts until the next call. Control bytes come out as U+FFFD, so
// the text holds no NUL before its end. The web build exports it by name
// (EXPORTED_FUNCTIONS), so nothing here needs to know of the page.
extern "C" const char* logTextOf(const char* mazovia, std::size_t size) {
  static std::string text;
  text.clear();
  LogText log;
  convertLogPiece(log, {mazovia, size}, text);
  finishLog(log, text);
  return text.c_str();
}
