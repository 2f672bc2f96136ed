// What the parts of the console on a POSIX terminal share: the one terminal
// of the process, the flag of its ending signals, and the waiting that the
// line editor and the plain reader both use.
#pragma once

#include <signal.h>

#include <cstdio>

#include <string>
#include <string_view>

#include "platform/console.h"
#include "text/short_string.h"

namespace posix_console {

struct Terminal {
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
  bool outputIsPipe = false;
  bool useCodes = false;         // colours and the clearing, on the output
  const char* colour = nullptr;  // the code of the colour set last, if any
};

extern Terminal terminal;  // the process has one

// An ending signal that has come, set by its handler, looked at by the next
// console operation; 0 while none has.
extern volatile sig_atomic_t pendingSignal;

inline constexpr char kReset[] = "\033[0m";

// Without SA_RESTART, so that a waiting read returns and the flag is seen.
void handle(int signal, void (*handler)(int));

// A terminal that has gone (its window closed) ends a read, or fails a
// write with EIO, and the kernel's SIGHUP may come a moment after: then
// the failure is taken for the hang-up, whichever comes first, and true.
bool takeHangUp(int terminalDescriptor);

// Waits until standard input has something to read, or has failed. False
// when a signal came first.
bool waitForInput();

// The line editor, when input is a terminal; it reads a line as
// systemReadTyped().
void openEditor();

// Whether `screen` is a terminal that knows the codes for colours, clearing
// and the modes a line editor asks for: one whose type is known and is not
// "dumb".
bool knowsCodes(FILE* screen);

// Where the line editor draws: standard output when it is the terminal,
// else the terminal the keys come from (the output then gets each line
// from the shared console).
FILE* editorScreen();
// What the editor set in the terminal, put back by codes added to `out`.
void closeEditor(std::string& out);

}  // namespace posix_console
