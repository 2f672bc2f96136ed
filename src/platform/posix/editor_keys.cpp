// The wait for the keys of either line editor, and the line on the screen
// through a change of the window's size and a stop.
//
// After a change of width nothing can tell where the line's rows now are:
// a terminal may wrap its old rows anew at the new width (tmux, GNOME
// Terminal, Konsole) or leave them as they were (xterm). So the line is
// drawn again on a fresh row under where either width would have left it,
// and nothing above it is written over.
#include "platform/posix/editor_keys.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/posix/console_parts.h"

namespace posix_console {
namespace {

constexpr char kClearBelow[] = "\033[J";

// Set by the signal handlers, looked at while a key is awaited.
volatile sig_atomic_t windowResized = 0;
volatile sig_atomic_t suspendRequested = 0;

void onWindowChange(int) {
  windowResized = 1;
}

void onSuspend(int) {
  suspendRequested = 1;
}

void draw(const std::string& moves) {
  (void)!write(editorOutput(), moves.data(), moves.size());
}

// The rows of the line under the cursor's, in a screen of `columns`.
int rowsUnder(LineSpan span, int columns) {
  return span.end / columns - span.cursor / columns;
}

// The moves down over `rows` rows, to the start of the fresh one under them.
std::string movesUnder(int rows) {
  return "\r" + std::string(std::size_t(rows) + 1, '\n');
}

// The moves up to the start of the line's first row, for a terminal that
// knows the codes.
std::string movesToLineStart(LineSpan span, int columns) {
  std::string moves = "\r";
  const int up = span.cursor / columns;
  if (up > 0) moves += "\033[" + std::to_string(up) + "A";
  return moves;
}

// The moves to where the prompt and the line are drawn again after a change
// of size: in place when only the rows changed; else on a fresh row under
// all of the line, as either width wraps it.
std::string movesToRedraw(LineSpan span, int before, int after) {
  const bool knowsCodes = editorScreenKnowsCodes();
  std::string moves = before == after && knowsCodes
                          ? movesToLineStart(span, after)
                          : movesUnder(std::max(rowsUnder(span, before), rowsUnder(span, after)));
  if (knowsCodes) moves += kClearBelow;
  return moves;
}

// A new size: the editor's picture of the screen is wrong from here on, and
// a line of more than one row would be drawn over in the wrong rows.
void redrawForNewSize() {
  const int before = std::max(editorColumns(), 1);
  editorTakeNewSize();
  const int after = std::max(editorColumns(), 1);
  const LineSpan span = editorLineSpan();
  if (span.end < before && span.end < after) return;
  draw(movesToRedraw(span, before, after));
  editorDrawLineAgain();
}

void writeToStdout(const char* text) {
  (void)!write(STDOUT_FILENO, text, std::strlen(text));
}

// Ctrl+Z: give the terminal back with its own colours, stop, and take it
// again on return, in the colour the line was being typed in. The line goes
// off the screen first, every row of it, the cursor left at its start: what
// the shell says of the stop takes its place, and the line drawn again
// after the return is the only one shown.
void stopAndComeBack() {
  takeLineOff();
  editorLetGoOfTerminal();
  if (terminal.colour != nullptr) writeToStdout(kReset);
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  handle(SIGTSTP, onSuspend);
  editorTakeTerminalAgain();
  if (terminal.colour != nullptr) writeToStdout(terminal.colour);
  editorDrawLineAgain();
}

}  // namespace

int nextTypedByte(int& error) {
  for (;;) {
    if (windowResized) {
      windowResized = 0;
      redrawForNewSize();
    }
    if (suspendRequested) {
      suspendRequested = 0;
      stopAndComeBack();
    }
    if (!waitForInput()) {
      if (pendingSignal == 0) continue;  // resized or stopped
      return kNoKey;
    }
    unsigned char c;
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    if ((n == 0 || errno == EIO) && takeHangUp(STDIN_FILENO)) return kNoKey;
    if (n == 0) return kNoKey;
    if (errno != EINTR) {
      error = errno;
      return kNoKey;
    }
  }
}

void leaveLine() {
  draw(movesUnder(rowsUnder(editorLineSpan(), std::max(editorColumns(), 1))));
}

void takeLineOff() {
  if (!editorScreenKnowsCodes()) return leaveLine();
  draw(movesToLineStart(editorLineSpan(), std::max(editorColumns(), 1)) + kClearBelow);
}

void watchWindowAndStops() {
  handle(SIGWINCH, onWindowChange);
  handle(SIGTSTP, onSuspend);
}

bool lineLeftToTheOutput() {
  return terminal.outputIsPipe && editorScreenKnowsCodes();
}

// The cursor back to the start of the line's first row, then past the
// prompt, and the rest cleared.
std::string movesTakingTypedTextOff(int promptWidth) {
  const int columns = std::max(editorColumns(), 1);
  std::string moves = movesToLineStart(editorLineSpan(), columns);
  const int past = std::min(promptWidth, columns - 1);
  if (past > 0) moves += "\033[" + std::to_string(past) + "C";
  return moves + kClearBelow;
}

// FIONREAD tells what a pipe holds, from either end; there is no event for
// a pipe that has been emptied, so the look is made again every
// millisecond. A reader that takes nothing for a quarter of a second is
// not showing the output now, and is not waited for.
void letTheOutputBeShown() {
  constexpr int kReaderAwayMilliseconds = 250;
  if (!terminal.outputIsPipe) return;
  int held = 0;
  int away = 0;
  while (pendingSignal == 0 && away < kReaderAwayMilliseconds &&
         ioctl(STDOUT_FILENO, FIONREAD, &held) == 0 && held > 0) {
    pollfd key{STDIN_FILENO, POLLIN, 0};
    if (poll(&key, 1, 1) != 0) return;
    int left = held;
    ioctl(STDOUT_FILENO, FIONREAD, &left);
    away = left < held ? 0 : away + 1;
  }
}

}  // namespace posix_console
