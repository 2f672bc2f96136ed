// The console of the terminal and of the Windows console: the output
// gathered and written out before every wait, plain lines echoed as a
// screen would have shown them, and the once-only close. What each system
// does with its own screen and keys is behind console_system.h.
#include <cstring>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/shared/console_system.h"
#include "platform/shared/plain_lines.h"
#include "text/short_copy.h"
#include "text/utf8.h"

namespace {

// Output to a pipe or a file goes out in pieces of about this size.
constexpr std::size_t kOutputGathered = 1 << 16;
// Room past the gathering for the longest text written in one piece, with
// its line end.
constexpr std::size_t kOutputRoom = utf8::utf8Room(ShortString::kCapacity) + 1;

struct SharedConsole {
  ConsoleKind kind;
  bool closed = false;
  std::size_t used = 0;  // UTF-8 not yet written, at the front of `out`
  char out[kOutputGathered + kOutputRoom];
  // The text of the current screen line so far: the prompt for a line
  // editor, and kept only for one. It carries no colour codes, which an
  // editor would count as columns; the colour stays set anyway.
  std::string screenLine;
  PlainLines input;
};

SharedConsole console;  // the process has one console

IoResult pendingSignalResult() {
  return {0, systemPendingSignal()};
}

std::string_view gathered() {
  return {console.out, console.used};
}

IoResult flushOutput() {
  const OutputWritten w = systemWriteOut(gathered(), true);
  const std::size_t left = w.io.error != 0 ? 0 : console.used - w.bytes;  // not tried again
  std::memmove(console.out, console.out + w.bytes, left);
  console.used = left;
  return w.io;
}

// Text in the system's own codes, as it is.
IoResult gather(std::string_view utf8) {
  while (console.used + utf8.size() > sizeof console.out) {
    const std::size_t room = sizeof console.out - console.used;
    std::memcpy(console.out + console.used, utf8.data(), room);
    console.used += room;
    utf8.remove_prefix(room);
    const IoResult r = flushOutput();
    if (!succeeded(r)) return r;
  }
  std::memcpy(console.out + console.used, utf8.data(), utf8.size());
  console.used += utf8.size();
  return {};
}

IoResult emit() {
  if (console.kind.outputScreen || console.used >= kOutputGathered) return flushOutput();
  return {};
}

// Mazovia text converted straight into the gathering, in pieces that fit,
// after making room for each and its line end. Kept out of show, whose
// common case then saves no registers.
[[gnu::noinline]] IoResult showInPieces(std::string_view mazovia, bool lineEnd) {
  do {
    if (sizeof console.out - console.used < kOutputRoom) {
      const IoResult r = flushOutput();
      if (!succeeded(r)) return r;
    }
    const std::string_view piece = mazovia.substr(0, ShortString::kCapacity);
    mazovia.remove_prefix(piece.size());
    char* const start = console.out + console.used;
    char* const end = utf8::writeAsUtf8(start, piece);
    console.used += std::size_t(end - start);
    if (console.kind.inputTyped) console.screenLine.append(start, end);
  } while (!mazovia.empty());
  if (lineEnd) {
    console.out[console.used++] = '\n';
    console.screenLine.clear();
  }
  return emit();
}

// Most text is a short piece for a pipe or a file, with room for it.
IoResult show(std::string_view mazovia, bool lineEnd) {
  if (systemPendingSignal() != 0) return pendingSignalResult();
  if (console.kind.inputTyped || console.kind.outputScreen ||
      mazovia.size() > ShortString::kCapacity || sizeof console.out - console.used < kOutputRoom) {
    return showInPieces(mazovia, lineEnd);
  }
  char* end = utf8::writeAsUtf8(console.out + console.used, mazovia);
  if (lineEnd) *end++ = '\n';
  console.used = std::size_t(end - console.out);
  if (console.used >= kOutputGathered) return flushOutput();
  return {};
}

// The codes a system gives for clearing, colours and the restoring.
template <typename Codes>
void gatherCodes(Codes codes) {
  std::string text;
  codes(text);
  if (!text.empty()) gather(text);  // a failure shows up in the next write
}

// The end of input: the prompt's screen line is finished.
LineRead inputEnded() {
  const IoResult r = show("", true);
  if (!succeeded(r)) return {LineStatus::ShowFailed, r};
  return {LineStatus::EndOfInput, {}};
}

// A line read, once its echo is out: a failed echo is what is reported.
LineRead afterEcho(const IoResult& echo, const LineRead& read) {
  if (!succeeded(echo)) return {LineStatus::ShowFailed, echo};
  return read;
}

// A line read, echoed after the prompt as a screen would have shown it.
LineRead echoed(const ShortString& line, const LineRead& read) {
  return afterEcho(show(view(line), true), read);
}

// A signal ends the line being typed or awaited where it stands, and the
// editor leaves its screen on a fresh row. An output that is not that
// screen gets the line end too, so that it stays lines of text, each
// ended, whether the keys come from a terminal or a pipe. The signal
// keeps any later show from the output: the end is gathered, for the
// close to write out.
LineRead interrupted(const LineRead& read) {
  if (read.io.signal != 0 && !console.kind.outputScreen) gather("\n");
  return read;
}

// The editor shows the line on the screen the keys come from; an output
// that is not that screen gets it as plain reading would have echoed it.
LineRead readTyped(ShortString& line) {
  const LineRead read = systemReadTyped(line, console.screenLine);
  if (read.status == LineStatus::EndOfInput) return inputEnded();
  if (read.status == LineStatus::ReadFailed) return interrupted(read);
  if (read.status != LineStatus::Line) return read;
  if (!console.kind.outputScreen) return echoed(line, read);
  console.screenLine.clear();  // the screen went on
  return read;
}

bool readMore(PlainLines& lines, LineRead& failure) {
  const IoResult flushed = flushOutput();
  if (!succeeded(flushed)) {
    failure = {LineStatus::ShowFailed, flushed};
    return false;
  }
  const PieceRead piece = systemReadPiece(lines.bytes, sizeof lines.bytes);
  if (piece.failure.status != LineStatus::Line) {
    failure = piece.failure;
    return false;
  }
  lines.start = 0;
  lines.end = piece.size;
  lines.ended = piece.size == 0;
  return !lines.ended;
}

// A line whose bytes as read are its UTF-8 form goes out as it came, with
// no conversion back: show's common case, which makes room the same way.
IoResult showAsRead(std::string_view utf8, const ShortString& line) {
  if (systemPendingSignal() != 0) return pendingSignalResult();
  if (console.kind.outputScreen || sizeof console.out - console.used < kOutputRoom) {
    return show(view(line), true);
  }
  char* const at = console.out + console.used;
  copyBytes(at, utf8.data(), utf8.size());
  at[utf8.size()] = '\n';
  console.used += utf8.size() + 1;
  if (console.used >= kOutputGathered) return flushOutput();
  return {};
}

// A plain line is echoed after the prompt, as a screen would have shown it.
LineRead readPlain(ShortString& line) {
  const LineRead read = takePlainLine(console.input, line, readMore);
  if (read.status == LineStatus::EndOfInput) return inputEnded();
  if (read.status == LineStatus::ReadFailed) return interrupted(read);
  if (read.status != LineStatus::Line) return read;
  if (!console.input.exact) return echoed(line, read);
  return afterEcho(showAsRead(console.input.exactBytes, line), read);
}

// A report's lines, each broken at the last space that fits: a screen
// moves its cursor on by itself after its last column, so a line fills one
// column less than the width. A word longer than a line stays whole.
void appendReportLines(std::string& utf8, std::string_view mazovia, int width) {
  const std::size_t most = width > 1 ? std::size_t(width - 1) : 0;
  while (most > 0 && mazovia.size() > most) {
    std::size_t space = mazovia.rfind(' ', most);
    if (space == std::string_view::npos || space == 0) space = mazovia.find(' ', most);
    if (space == std::string_view::npos) break;
    utf8::appendAsUtf8(utf8, mazovia.substr(0, space));
    utf8 += '\n';
    mazovia.remove_prefix(space + 1);
  }
  utf8::appendAsUtf8(utf8, mazovia);
  utf8 += '\n';
}

}  // namespace

// Each opening starts from nothing gathered and nothing read.
void consoleOpen() {
  console.closed = false;
  console.used = 0;
  console.screenLine.clear();
  console.input.start = console.input.end = 0;
  console.input.ended = false;
  console.input.lineEndFound = false;
  console.kind = systemConsoleOpen();
}

void consoleClear() {
  gatherCodes(systemClear);
}

void consoleSetColour(Colour colour) {
  gatherCodes([colour](std::string& out) { systemSetColour(out, colour); });
}

IoResult consoleWrite(std::string_view mazovia) {
  return show(mazovia, false);
}

IoResult consoleWriteLine(std::string_view mazovia) {
  return show(mazovia, true);
}

// Whatever the input, what has been written is out before the program
// waits for it: before the line editor, and before plain input is read
// again (readMore). A plain line already in the buffer is taken without a
// write, so piped lines are answered a gathering at a time.
LineRead consoleReadLine(ShortString& line) {
  clear(line);
  if (systemPendingSignal() != 0) return {LineStatus::ReadFailed, pendingSignalResult()};
  if (!console.kind.inputTyped) return readPlain(line);
  const IoResult flushed = flushOutput();
  if (!succeeded(flushed)) return {LineStatus::ShowFailed, flushed};
  return readTyped(line);
}

// At a screen the line editor alone knows whether a whole line has been
// typed ahead, so there the answer is always no. Plain input has a line
// when its end is in the buffer, or the input has ended.
bool consoleInputPending() {
  return !console.kind.inputTyped && plainLinePending(console.input);
}

bool consoleOutputIsScreen() {
  return console.kind.outputScreen;
}

void consoleReport(std::string_view mazovia) {
  std::string text;
  appendReportLines(text, mazovia, systemReportWidth());
  systemReport(text);
}

IoResult consoleClose() {
  if (console.closed) return {};
  console.closed = true;
  std::string restore;
  systemConsoleRestore(restore);
  const IoResult gatheredAll = gather(restore);
  if (systemPendingSignal() == 0) return succeeded(gatheredAll) ? flushOutput() : gatheredAll;
  systemWriteOut(gathered(), false);
  console.used = 0;
  return pendingSignalResult();
}
