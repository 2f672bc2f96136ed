// What each system's console gives the console that the terminal and the
// Windows console share (shared/console.cpp). The shared part gathers the
// output, writes it out before every wait, reads plain lines and keeps the
// order of opening, reading and closing; the system meets its own screen,
// keys and signals.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/io_result.h"
#include "text/short_string.h"

struct ConsoleKind {
  bool inputTyped = false;    // keys typed at a screen, through the system's line editor
  bool outputScreen = false;  // a screen, which gets every write at once
};

// Prepares the screen, the keys and the signal handling.
ConsoleKind systemConsoleOpen();

// A signal that has arrived and not yet ended the program, or 0.
int systemPendingSignal();

// Clearing and colours go into `out`, the output not yet written, where the
// system has codes for them; a screen gets its output at once, so `out` is
// empty whenever a system that sets them by calls is asked.
void systemClear(std::string& out);
void systemSetColour(std::string& out, Colour colour);

struct OutputWritten {
  std::size_t bytes = 0;  // taken from the front, failure or not
  IoResult io;
};

// Writes UTF-8 text out. Without `mayWait`, on the way out after a signal,
// only what the output takes at once: a reader that has stopped reading
// must not keep the program from ending.
OutputWritten systemWriteOut(std::string_view utf8, bool mayWait);

// A line typed at the screen, with the system's line editor, which shows it
// on the screen the keys come from (the shared console echoes it into an
// output that is not that screen). The prompt is what the screen line shows
// so far.
LineRead systemReadTyped(ShortString& line, std::string_view prompt);

// Waits for plain input, then reads the next piece of it: `size` bytes, 0
// at the end of input; a failure or a signal in `failure`.
struct PieceRead {
  std::size_t size = 0;
  LineRead failure{LineStatus::Line, {}};
};
PieceRead systemReadPiece(char* bytes, std::size_t capacity);

// A report in UTF-8, on standard error.
void systemReport(std::string_view utf8);

// How many characters wide the screen is that standard error shows on; 0
// when standard error is not a screen.
int systemReportWidth();

// Colours and modes back as they were at start, before the rest of the
// output goes.
void systemConsoleRestore(std::string& out);
