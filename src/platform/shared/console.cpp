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
  bool asItComes = false;  // a pipe or a file, no line editor: text goes straight in
  bool closed = false;
  bool outputFailed = false;  // nothing more is written after a failed write
  bool rowOpen = false;       // the last row written out has no line end yet
  std::size_t used = 0;       // UTF-8 not yet written, at the front of `out`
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

// What a write took from the front of the gathering: whether it left a row
// open, and after a failure, that the rest is not tried again.
void takeWritten(const OutputWritten& w) {
  if (w.bytes > 0) console.rowOpen = console.out[w.bytes - 1] != '\n';
  console.outputFailed |= w.io.error != 0;
  const std::size_t left = w.io.error != 0 ? 0 : console.used - w.bytes;
  std::memmove(console.out, console.out + w.bytes, left);
  console.used = left;
}

// All that is gathered, written out, waiting for the output to take it.
IoResult writeOutGathered() {
  const OutputWritten w = systemWriteOut(gathered(), true);
  takeWritten(w);
  return w.io;
}

// Text in the system's own codes, as it is, into the gathering; a full
// gathering is written out on the way.
IoResult gatherAsIs(std::string_view utf8) {
  while (console.used + utf8.size() > sizeof console.out) {
    const std::size_t room = sizeof console.out - console.used;
    std::memcpy(console.out + console.used, utf8.data(), room);
    console.used += room;
    utf8.remove_prefix(room);
    const IoResult r = writeOutGathered();
    if (!succeeded(r)) return r;
  }
  std::memcpy(console.out + console.used, utf8.data(), utf8.size());
  console.used += utf8.size();
  return {};
}

// A screen gets each text at once; a pipe or a file a full gathering.
IoResult writeOutWhenDue() {
  if (console.kind.outputScreen || console.used >= kOutputGathered) return writeOutGathered();
  return {};
}

// Where a text of `size` Mazovia bytes goes straight into the gathering as
// it comes, for show and for the echo of a line as it was read alike: a
// short text for a pipe or a file, with room for it and its line end.
// Anything else (a screen, a line editor's prompt, a long text, a full
// gathering) goes in pieces, or nullptr.
char* roomAsItComes(std::size_t size) {
  if (!console.asItComes || size > ShortString::kCapacity ||
      sizeof console.out - console.used < kOutputRoom) {
    return nullptr;
  }
  return console.out + console.used;
}

// A text put into the room as it comes, up to `end`; a full gathering goes
// out.
IoResult putAsItCame(char* end) {
  console.used = std::size_t(end - console.out);
  if (console.used >= kOutputGathered) return writeOutGathered();
  return {};
}

// Mazovia text converted straight into the gathering, in pieces that fit,
// after making room for each and its line end. Kept out of show, whose
// common case then saves no registers.
[[gnu::noinline]] IoResult showInPieces(std::string_view mazovia, bool lineEnd) {
  do {
    if (sizeof console.out - console.used < kOutputRoom) {
      const IoResult r = writeOutGathered();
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
  return writeOutWhenDue();
}

// Most text is a short piece for a pipe or a file, with room for it.
IoResult show(std::string_view mazovia, bool lineEnd) {
  if (systemPendingSignal() != 0) return pendingSignalResult();
  char* const at = roomAsItComes(mazovia.size());
  if (at == nullptr) return showInPieces(mazovia, lineEnd);
  char* end = utf8::writeAsUtf8(at, mazovia);
  if (lineEnd) *end++ = '\n';
  return putAsItCame(end);
}

// The codes a system gives for clearing, colours and the restoring.
template <typename Codes>
void gatherCodes(Codes codes) {
  std::string text;
  codes(text);
  if (!text.empty()) gatherAsIs(text);  // a failure shows up in the next write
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

// The editor shows the line on the screen the keys come from; an output
// that is not that screen gets it as plain reading would have echoed it.
// A line sent, a signal or a failure leave the editor's screen on a fresh
// row (the close ends any other output's open row).
LineRead readTyped(ShortString& line) {
  const LineRead read = systemReadTyped(line, console.screenLine);
  if (read.status == LineStatus::EndOfInput) return inputEnded();
  if (console.kind.outputScreen && read.status != LineStatus::ShowFailed) {
    console.rowOpen = false;
    console.screenLine.clear();
  }
  if (read.status != LineStatus::Line || console.kind.outputScreen) return read;
  return echoed(line, read);
}

bool readMore(PlainLines& lines, LineRead& failure) {
  const IoResult flushed = writeOutGathered();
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
  char* const at = roomAsItComes(line.length);
  if (at == nullptr) return show(view(line), true);
  copyBytes(at, utf8.data(), utf8.size());
  at[utf8.size()] = '\n';
  return putAsItCame(at + utf8.size() + 1);
}

// A plain line is echoed after the prompt, as a screen would have shown it.
LineRead readPlain(ShortString& line) {
  const LineRead read = takePlainLine(console.input, line, readMore);
  if (read.status == LineStatus::EndOfInput) return inputEnded();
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
  console.outputFailed = false;
  console.rowOpen = false;
  console.used = 0;
  console.screenLine.clear();
  console.input.start = console.input.end = 0;
  console.input.ended = false;
  console.input.lineEndFound = false;
  console.kind = systemConsoleOpen();
  console.asItComes = !console.kind.inputTyped && !console.kind.outputScreen;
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
  const IoResult flushed = writeOutGathered();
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

// A report starts a row of its own: a screen whose row the output left
// open (a write that failed halfway) is shown it from the next row.
void consoleReport(std::string_view mazovia) {
  const int width = systemReportWidth();
  std::string text;
  if (width > 0 && console.kind.outputScreen && console.rowOpen) text += '\n';
  appendReportLines(text, mazovia, width);
  systemReport(text);
}

// Whatever cut the conversation short (a signal, a failed read), the
// output's last row is ended: a file or a pipe stays lines of text to the
// last, and what comes after on a screen (a report, the shell's prompt or
// its word on a signal) starts a row of its own. After a signal only what
// the output takes at once goes.
IoResult consoleClose() {
  if (console.closed) return {};
  console.closed = true;
  const bool rowOpen = console.used > 0 ? console.out[console.used - 1] != '\n' : console.rowOpen;
  std::string restore;
  systemConsoleRestore(restore);
  if (rowOpen && !console.outputFailed) restore += '\n';
  const IoResult gatheredAll = gatherAsIs(restore);
  if (systemPendingSignal() == 0) return succeeded(gatheredAll) ? writeOutGathered() : gatheredAll;
  takeWritten(systemWriteOut(gathered(), false));
  console.used = 0;
  return pendingSignalResult();
}
