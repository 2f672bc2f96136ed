// The program's main loop: log name, screen, turns, parting.
#pragma once

struct Ending {
  int exitCode = 0;
  int signal = 0;           // when not 0, the process ends by this signal instead
  bool byBreakKey = false;  // ended at once, with nothing more to show
};

inline constexpr int kBreakExitCode = 255;

// Runs one whole conversation with the console. Everything it opened is
// closed and flushed by the time it returns, whichever way it ends.
Ending runConversation();
