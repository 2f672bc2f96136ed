// What the two line editors at a terminal, readline and libedit, do alike:
// they wait for the next key typed, and while they wait the window may
// change its size or Ctrl+Z may stop the program, and the line on the
// screen is drawn again. The wait is here once; what only the editor
// knows (its picture of the line, its terminal modes) is the editor*
// functions below, which the one editor the build links defines.
#pragma once

#include <string>

namespace posix_console {

// Where the cursor and the end of the line are, counted in characters from
// the start of the prompt; every character takes one column.
struct LineSpan {
  int cursor;
  int end;
};

// Defined by the line editor.
int editorColumns();            // the screen's width, as the editor wraps the line at it
void editorTakeNewSize();       // the editor reads the window's size again
LineSpan editorLineSpan();      // the prompt and the line being typed
int editorOutput();             // where the editor draws: a terminal's file descriptor
bool editorScreenKnowsCodes();  // that terminal knows the codes for moves and clearing
void editorLetGoOfTerminal();   // its modes back as they were, for a stop
void editorTakeTerminalAgain();
// The prompt and the line drawn from the start of the cursor's row, as on
// a fresh one, the cursor at its place in the line.
void editorDrawLineAgain();

// The next byte typed at the terminal, after acting on a change of the
// window's size or on Ctrl+Z that came while it was awaited; kNoKey once
// the input has ended, has failed (`error` is then errno) or a signal has
// come (pendingSignal).
inline constexpr int kNoKey = -1;
int nextTypedByte(int& error);

// Moves down over the line's rows under the cursor, to the start of the
// fresh row under them: after a signal the line ends where it stands, and
// whatever comes next (a shell's prompt) starts on a row of its own.
void leaveLine();

// The line off the screen, every row of it, the cursor left at the start
// of its first row; a terminal without the codes goes on to a fresh row
// under the line instead.
void takeLineOff();

// The window's size and Ctrl+Z are watched from the editor's opening on.
void watchWindowAndStops();

// With the output in a pipe, whose reader may show it on this same
// terminal (trelomat | tee rozmowa.txt), the line sent is left to the
// output: the editor takes its text off the screen back to the end of the
// prompt, where the reader shows it, with the reply, as the conversation
// goes on. Only where the terminal knows the codes for it.
bool lineLeftToTheOutput();
std::string movesTakingTypedTextOff(int promptWidth);

// The output's reader shows what it has taken before the editor draws
// again, so that the two do not mix on the screen: the editor waits until
// the pipe holds nothing more, or until a key comes.
void letTheOutputBeShown();

}  // namespace posix_console
