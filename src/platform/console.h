// The text console: colours of the 16-colour palette, text in Mazovia,
// and one edited line of input at a time.
//
// On a terminal the line comes from a line editor; otherwise lines are read
// plainly and each one is echoed after the prompt as a terminal would have.
// Output is visible at once: anything not yet written out is written before
// the console waits for input.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/io_result.h"
#include "text/short_string.h"

inline constexpr int kMaxLineCharacters = 126;

// The 16 colours of the PC's text palette, by their numbers there.
enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};
inline constexpr int kPaletteColours = 16;

// Prepares the terminal, the line editor and the signal handling.
void consoleOpen();

// The screen, in the colours the console had at start. Failures of these two
// show up in the next write.
void consoleClear();
void consoleSetColour(Colour colour);

IoResult consoleWrite(std::string_view mazovia);
IoResult consoleWriteLine(std::string_view mazovia);

// Before it waits, the console writes out what it holds, so a read can
// also fail on the output side.
enum class LineStatus { Line, EndOfInput, ReadFailed, ShowFailed };

struct LineRead {
  LineStatus status;
  IoResult io;  // why it failed
};

// Reads one line of at most 126 characters into `line`, as Mazovia bytes.
// The prompt is what has been written since the last line end.
LineRead consoleReadLine(ShortString& line);

// True when a line can be read without waiting for the user.
bool consoleInputPending();

// True when the output is a screen, not a pipe or a file.
bool consoleOutputIsScreen();

// A short report of a failure, on standard error. Where that is a screen,
// a report longer than the screen is wide breaks at a space.
void consoleReport(std::string_view mazovia);

// Writes out what is still buffered and puts colours and terminal modes
// back as they were at start. Calling it again does nothing.
IoResult consoleClose();
