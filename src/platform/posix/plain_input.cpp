// Plain lines, when input is not a terminal, echoed as a terminal would have
// shown them.
#include <unistd.h>

#include <cerrno>

#include "platform/posix/console_parts.h"
#include "platform/shared/plain_lines.h"
#include "text/utf8.h"

namespace posix_console {
namespace {

PlainLines input;

bool readMore(PlainLines& lines, LineRead& failure) {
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
    const ssize_t n = read(STDIN_FILENO, lines.bytes, sizeof lines.bytes);
    if (n > 0) {
      lines.start = 0;
      lines.end = std::size_t(n);
      return true;
    }
    if (n == 0) {
      lines.ended = true;
      return false;
    }
    if (errno != EINTR) {
      failure = {LineStatus::ReadFailed, {errno, 0}};
      return false;
    }
  }
}

}  // namespace

LineRead readPlain(ShortString& line) {
  const LineRead read = takePlainLine(input, line, readMore);
  if (read.status == LineStatus::EndOfInput) return inputEnded();
  if (read.status != LineStatus::Line) return read;
  utf8::appendAsUtf8(console.out, view(line));
  console.out += '\n';
  const IoResult r = emit();
  if (!succeeded(r)) return {LineStatus::ShowFailed, r};
  return lineEnded();
}

bool plainLinePending() {
  return plainLinePending(input);
}

}  // namespace posix_console
