// Plain lines, when input is not the console: read in large pieces, cut to
// what a typed line may hold, and echoed as the console would have shown
// them.
//
// A read from a pipe cannot be waited for together with the control
// handler's event, so a thread of its own does the reading, one piece at a
// time, while the program waits for either.
#include <windows.h>

#include "platform/shared/plain_lines.h"
#include "platform/win32/console_parts.h"

namespace windows_console {
namespace {

struct PlainInput {
  PlainLines lines;
  // The reader's side: it fills `lines.bytes` when asked, and says how it went.
  HANDLE wanted = nullptr;  // the program asks for a piece
  HANDLE filled = nullptr;  // the reader has read one
  DWORD got = 0;
  DWORD error = 0;
};

PlainInput input;

DWORD WINAPI readPieces(void*) {
  for (;;) {
    WaitForSingleObject(input.wanted, INFINITE);
    DWORD got = 0;
    const BOOL ok =
        ReadFile(console.input, input.lines.bytes, DWORD(sizeof input.lines.bytes), &got, nullptr);
    const DWORD error = ok ? 0 : GetLastError();
    input.got = got;
    // The end of a pipe: wine says so with nothing read, Windows with an error.
    input.error = error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : error;
    SetEvent(input.filled);
    if (got == 0) return 0;  // nothing will come after the end or a failure
  }
}

bool readMore(PlainLines& lines, LineRead& failure) {
  const IoResult flushed = flushOutput();  // the prompt is out before the program waits
  if (!succeeded(flushed)) {
    failure = {LineStatus::ShowFailed, flushed};
    return false;
  }
  SetEvent(input.wanted);
  if (!waitFor(input.filled)) {
    failure = {LineStatus::ReadFailed, pendingSignalResult()};
    return false;
  }
  if (input.error != 0) {
    failure = {LineStatus::ReadFailed, {int(input.error), 0}};
    return false;
  }
  lines.start = 0;
  lines.end = input.got;
  lines.ended = input.got == 0;
  return !lines.ended;
}

}  // namespace

void openPlainInput() {
  input.wanted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  input.filled = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  const HANDLE reader = CreateThread(nullptr, 0, readPieces, nullptr, 0, nullptr);
  if (reader != nullptr) CloseHandle(reader);
}

LineRead readPlain(ShortString& line) {
  const LineRead read = takePlainLine(input.lines, line, readMore);
  if (read.status == LineStatus::EndOfInput) return inputEnded();
  if (read.status != LineStatus::Line) return read;
  const IoResult r = consoleWriteLine(view(line));
  if (!succeeded(r)) return {LineStatus::ShowFailed, r};
  return {LineStatus::Line, {}};
}

bool plainLinePending() {
  return plainLinePending(input.lines);
}

}  // namespace windows_console
