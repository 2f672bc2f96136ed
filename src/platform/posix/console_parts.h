// What the parts of the console on a POSIX terminal share: the one console
// of the process, the flags its signal handlers set, and the waiting and
// writing that the line editor and the plain reader both use.
#pragma once

#include <signal.h>

#include <cstddef>
#include <string>

#include "platform/console.h"
#include "platform/io_result.h"
#include "text/short_string.h"

namespace posix_console {

struct Console {
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
  bool useCodes = false;         // colours and the clearing of the screen
  const char* colour = nullptr;  // the code of the colour set last, if any
  bool closed = false;
  std::string out;  // UTF-8 not yet written
  // The text of the current screen line so far: the prompt for the editor.
  // It carries no colour codes: readline, told that the prompt is already
  // shown, would count their bytes as columns. The colour stays set anyway.
  std::string screenLine;
};

extern Console console;  // the process has one console

// Set by the signal handlers, looked at by the next console operation.
extern volatile sig_atomic_t pendingSignal;
extern volatile sig_atomic_t windowResized;
extern volatile sig_atomic_t suspendRequested;

inline constexpr char kReset[] = "\033[0m";

// Without SA_RESTART, so that a waiting read returns and the flag is seen.
void handle(int signal, void (*handler)(int));
void onWindowChange(int);
void onSuspend(int);

IoResult pendingSignalResult();

// Waits until standard input has something to read, or has failed. False
// when a signal came first.
bool waitForInput();

IoResult flushOutput();
// Written out at once on a terminal; otherwise gathered until the console
// is about to wait for input, or there is a lot of it.
IoResult emit();

// The terminal echoed the line end: the next output starts a new screen line.
LineRead lineEnded();
// The end of input: the prompt's screen line is finished.
LineRead inputEnded();

// The line editor, when input is a terminal.
void openEditor();
LineRead readWithEditor(ShortString& line);

// Plain lines, when it is not.
LineRead readPlain(ShortString& line);
bool plainLinePending();

}  // namespace posix_console
