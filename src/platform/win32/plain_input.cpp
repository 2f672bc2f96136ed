// Plain input, when it is not the console: a wait, then a piece read, and
// its text in UTF-8 (input_text.h says from what).
//
// A read from a pipe cannot be waited for together with the control
// handler's event, so a thread of its own does the reading, one piece at a
// time, while the program waits for either.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/shared/console_system.h"
#include "platform/win32/console_parts.h"
#include "platform/win32/input_text.h"
#include "platform/win32/wide_text.h"

namespace windows_console {
namespace {

struct PlainInput {
  // The reader's side: it fills `bytes` when asked, and says how it went.
  HANDLE wanted = nullptr;  // the program asks for a piece
  HANDLE filled = nullptr;  // the reader has read one
  char bytes[1 << 16];
  DWORD got = 0;
  DWORD error = 0;
  // The program's side: the text of what was read, given out as asked.
  InputText form;
  std::string text;
  std::size_t given = 0;
  bool ended = false;
};

PlainInput input;

DWORD WINAPI readPieces(void*) {
  for (;;) {
    WaitForSingleObject(input.wanted, INFINITE);
    DWORD got = 0;
    const BOOL ok = ReadFile(console.input, input.bytes, DWORD(sizeof input.bytes), &got, nullptr);
    const DWORD error = ok ? 0 : GetLastError();
    input.got = got;
    // The end of a pipe: wine says so with nothing read, Windows with an error.
    input.error = error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : error;
    SetEvent(input.filled);
    if (got == 0) return 0;  // nothing will come after the end or a failure
  }
}

}  // namespace

void openPlainInput() {
  input.form.codePage = userInputCodePage(console.input);
  input.wanted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  input.filled = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  const HANDLE reader = CreateThread(nullptr, 0, readPieces, nullptr, 0, nullptr);
  if (reader != nullptr) CloseHandle(reader);
}

}  // namespace windows_console

using namespace windows_console;

PieceRead systemReadPiece(char* bytes, std::size_t capacity) {
  while (input.given == input.text.size() && !input.ended) {
    input.text.clear();
    input.given = 0;
    SetEvent(input.wanted);
    if (!waitFor(input.filled)) return {0, {LineStatus::ReadFailed, pendingSignalResult()}};
    if (input.error != 0) return {0, {LineStatus::ReadFailed, {int(input.error), 0}}};
    input.ended = input.got == 0;
    convertInput(input.form, {input.bytes, input.got}, input.ended, input.text);
  }
  const std::size_t size = std::min(capacity, input.text.size() - input.given);
  std::memcpy(bytes, input.text.data() + input.given, size);
  input.given += size;
  return {size, {}};
}
