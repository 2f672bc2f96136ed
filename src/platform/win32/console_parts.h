// What the parts of the console on Windows share: the one console of the
// process, the event the console's control handler leaves for the program,
// and the waiting that the line editor and the plain reader both use.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "platform/console.h"
#include "platform/io_result.h"
#include "text/short_string.h"

namespace windows_console {

// The console's close, log-off and shutdown events, reported as this
// signal: the program ends in order, as after a hang-up.
inline constexpr int kHangUpSignal = SIGTERM;

struct Console {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE output = INVALID_HANDLE_VALUE;
  bool inputIsConsole = false;
  bool outputIsConsole = false;
  // Where the line editor draws: the output when it is the console, or the
  // console itself when only the input is.
  HANDLE screen = INVALID_HANDLE_VALUE;
  WORD attributesAtStart = 0;
  bool colourSet = false;
  // The window's title, TRELOMAT while the program runs.
  std::wstring titleAtStart;
  bool titleSet = false;
};

extern Console console;  // the process has one console

// Set by the control handler, on a thread of its own, and looked at by the
// next console operation.
extern std::atomic<int> pendingSignal;
// Signalled with it, so that a wait for input ends.
extern HANDLE wakeUp;

inline IoResult pendingSignalResult() {
  return {0, pendingSignal.load()};
}

// Waits until `ready` is signalled; false when the control handler woke the
// program first.
bool waitFor(HANDLE ready);

// The line editor, when input is the console.
void openEditor();
// The console's modes back as they were.
void closeEditor();

// Plain input, when it is not: a reader of its own.
void openPlainInput();

}  // namespace windows_console
