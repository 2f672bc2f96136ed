// The console in a web page. The page's screen (web/screen.js) shows what
// the program writes in the palette's colours and hands over the keys one
// at a time; the line being typed is edited here, by the rules of every
// console that has no line editor of its own (line_editing.h), and shown
// on the page after every key.
//
// Text leaves for the page as UTF-8; inside the program it is Mazovia.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/shared/line_editing.h"
#include "platform/web/page_keys.h"
#include "text/utf8.h"

// What the page does for the program: Module.pageScreen and Module.logStore
// are the page's objects, handed to the module when the page makes it.
// clang-format off
EM_JS(void, pageClear, (), { Module.pageScreen.clear(); });
EM_JS(void, pageSetColour, (int colour), { Module.pageScreen.setColour(colour); });
EM_JS(void, pageWrite, (const char* utf8, std::size_t size, bool lineEnd), {
  Module.pageScreen.write(UTF8ToString(utf8, size), lineEnd);
});
EM_JS(void, pageShowLine, (const char* utf8, std::size_t size, std::size_t cursor), {
  Module.pageScreen.showLine(UTF8ToString(utf8, size), cursor);
});
EM_JS(void, pageEndLine, (bool broken), { Module.pageScreen.endLine(broken); });
EM_JS(void, pageBell, (), { Module.pageScreen.bell(); });
EM_JS(void, pageReport, (const char* utf8, std::size_t size), {
  Module.pageScreen.report(UTF8ToString(utf8, size));
});
EM_JS(void, pageClose, (), { Module.pageScreen.close(); });
EM_ASYNC_JS(int, pageNextKey, (char* text, int capacity), {
  const key = await Module.pageScreen.nextKey();
  if (key.text !== undefined) stringToUTF8(key.text, text, capacity);
  return key.code;
});
// clang-format on

namespace {

// The page cuts a long text into pieces that fit, and never between the CR
// and LF of a line break.
constexpr int kTextCapacity = 4096;

struct PageConsole {
  EditedLine line;
  bool closed = false;
  bool pieceRefused = false;  // something of the text's earlier pieces was refused
  char text[kTextCapacity];
};

PageConsole console;  // the program has one console

void write(std::string_view mazovia, bool lineEnd) {
  std::string utf8;
  utf8::appendAsUtf8(utf8, mazovia);
  pageWrite(utf8.data(), utf8.size(), lineEnd);
}

void showLine() {
  std::string utf8;
  utf8::appendAsUtf8(utf8, console.line.text);
  pageShowLine(utf8.data(), utf8.size(), console.line.cursor);
}

// Typed text in UTF-8; a malformed piece counts as refused, like a
// character that Mazovia has no code for.
bool insertTyped(const char* utf8) {
  std::u32string characters;
  utf8::Decoder d;
  bool malformed = false;
  for (const char* p = utf8; *p != '\0'; ++p) {
    const int cp = utf8::feed(d, static_cast<unsigned char>(*p));
    if (cp >= 0) characters.push_back(char32_t(cp));
    malformed |= cp == utf8::kMalformed;
  }
  malformed |= d.missing > 0;
  return insertText(console.line, characters) == 0 && !malformed;
}

// Applies one key; false when it was refused or had nothing to do. An
// editing key is the line editing's own; Ctrl+D has nothing to do: the
// console has no end of input. A text in pieces rings once, at its end.
bool apply(int code) {
  if (code >= 0 && code < kEditKeys) return applyKey(console.line, static_cast<EditKey>(code));
  const auto key = static_cast<PageKey>(code);
  if (key == PageKey::TextPiece) {
    console.pieceRefused |= !insertTyped(console.text);
    return true;
  }
  if (key == PageKey::Text) {
    const bool refused = !insertTyped(console.text) || console.pieceRefused;
    console.pieceRefused = false;
    return !refused;
  }
  return false;
}

}  // namespace

void consoleOpen() {}

void consoleClear() {
  pageClear();
}

void consoleSetColour(Colour colour) {
  pageSetColour(static_cast<int>(colour));
}

IoResult consoleWrite(std::string_view mazovia) {
  write(mazovia, false);
  return {};
}

IoResult consoleWriteLine(std::string_view mazovia) {
  write(mazovia, true);
  return {};
}

// The break key ends the line as it stands, and the program with it.
LineRead consoleReadLine(ShortString& line) {
  clear(line);
  startLine(console.line);
  showLine();
  for (;;) {
    const int code = pageNextKey(console.text, kTextCapacity);
    const auto key = static_cast<PageKey>(code);
    if (key == PageKey::Enter) {
      assign(line, finishLine(console.line));
      showLine();
      pageEndLine(false);
      return {LineStatus::Line, {}};
    }
    if (key == PageKey::Break) {
      pageEndLine(true);
      return {LineStatus::ReadFailed, {0, kBreakSignal}};
    }
    if (!apply(code)) pageBell();
    showLine();
  }
}

// Only the user's Enter makes a line: none is ever waiting.
bool consoleOutputIsScreen() {
  return true;
}

bool consoleInputPending() {
  return false;
}

void consoleReport(std::string_view mazovia) {
  std::string utf8;
  utf8::appendAsUtf8(utf8, mazovia);
  pageReport(utf8.data(), utf8.size());
}

IoResult consoleClose() {
  if (console.closed) return {};
  console.closed = true;
  pageClose();
  return {};
}
