// Plain lines, when input is not the console: read in large pieces, cut to
// what a typed line may hold, and echoed as the console would have shown
// them.
//
// A read from a pipe cannot be waited for together with the control
// handler's event, so a thread of its own does the reading, one piece at a
// time, while the program waits for either.
#include <windows.h>

#include <cstring>

#include "platform/windows_console.h"
#include "text/utf8.h"

namespace windows_console {
namespace {

struct PlainInput {
  char bytes[1 << 16];
  std::size_t start = 0;
  std::size_t end = 0;
  bool ended = false;
  // The reader's side: it fills `bytes` when asked, and says how it went.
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
    const BOOL ok = ReadFile(console.input, input.bytes, DWORD(sizeof input.bytes), &got, nullptr);
    const DWORD error = ok ? 0 : GetLastError();
    input.got = got;
    // The end of a pipe: wine says so with nothing read, Windows with an error.
    input.error = error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : error;
    SetEvent(input.filled);
    if (got == 0) return 0;  // nothing will come after the end or a failure
  }
}

// Refills the input buffer; false at the end of input or on failure.
bool refill(LineRead& failure) {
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
  input.start = 0;
  input.end = input.got;
  input.ended = input.got == 0;
  return !input.ended;
}

}  // namespace

void openPlainInput() {
  input.wanted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  input.filled = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  const HANDLE reader = CreateThread(nullptr, 0, readPieces, nullptr, 0, nullptr);
  if (reader != nullptr) CloseHandle(reader);
}

// A line of any length is read to its end; only its first 126 characters
// are kept. The last line may lack its line end; a CR before the line end
// goes, as every control character does.
LineRead readPlain(ShortString& line) {
  utf8::Decoder d;
  bool sawBytes = false;
  for (;;) {
    if (input.start == input.end) {
      LineRead failure{LineStatus::EndOfInput, {}};
      if (input.ended || !refill(failure)) {
        if (failure.status != LineStatus::EndOfInput) return failure;
        if (!sawBytes) return inputEnded();
        break;
      }
    }
    const char* start = input.bytes + input.start;
    const std::size_t available = input.end - input.start;
    const char* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t taken = newline ? std::size_t(newline - start) : available;
    appendAsMazovia(line, d, {start, taken}, kMaxLineCharacters);
    sawBytes = true;
    input.start += taken + (newline ? 1 : 0);
    if (newline) break;
  }
  const IoResult r = consoleWriteLine(view(line));
  if (!succeeded(r)) return {LineStatus::ShowFailed, r};
  return {LineStatus::Line, {}};
}

// A line is there when its end is in the buffer, or the input has ended.
bool plainLinePending() {
  if (input.ended) return true;
  return std::memchr(input.bytes + input.start, '\n', input.end - input.start) != nullptr;
}

}  // namespace windows_console
