// Plain lines, when input is not a terminal: read in large pieces, cut to
// what a typed line may hold, and echoed as a terminal would have shown them.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix_console.h"
#include "text/utf8.h"

namespace posix_console {
namespace {

struct PlainInput {
  char bytes[1 << 16];
  std::size_t start = 0;
  std::size_t end = 0;
  bool ended = false;
};

PlainInput input;

// Refills the input buffer; false at the end of input or on failure.
bool refill(LineRead& failure) {
  const IoResult flushed = flushOutput();  // the prompt is out before the program waits
  if (!succeeded(flushed)) {
    failure = {LineStatus::ShowFailed, flushed};
    return false;
  }
  for (;;) {
    if (!waitForInput()) {
      if (pendingSignal == 0) continue;
      failure = {LineStatus::ReadFailed, pendingSignalResult()};
      return false;
    }
    const ssize_t n = read(STDIN_FILENO, input.bytes, sizeof input.bytes);
    if (n > 0) {
      input.start = 0;
      input.end = std::size_t(n);
      return true;
    }
    if (n == 0) {
      input.ended = true;
      return false;
    }
    if (errno != EINTR) {
      failure = {LineStatus::ReadFailed, {errno, 0}};
      return false;
    }
  }
}

}  // namespace

// A line of any length is read to its end; only its first 126 characters
// are kept. The last line may lack its line end.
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
  utf8::appendAsUtf8(console.out, view(line));
  console.out += '\n';
  const IoResult r = emit();
  if (!succeeded(r)) return {LineStatus::ShowFailed, r};
  return lineEnded();
}

// A line is there when its end is in the buffer, or the input has ended.
bool plainLinePending() {
  if (input.ended) return true;
  return std::memchr(input.bytes + input.start, '\n', input.end - input.start) != nullptr;
}

}  // namespace posix_console
