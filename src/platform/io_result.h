// What a console or file operation reports: success, the operating
// system's error number, or a signal that arrived while it waited.
#pragma once

#include <csignal>

// The break key (Ctrl+C) arrives as this signal.
inline constexpr int kBreakSignal = SIGINT;

struct IoResult {
  int error = 0;
  int signal = 0;
};

inline bool succeeded(IoResult r) {
  return r.error == 0 && r.signal == 0;
}
