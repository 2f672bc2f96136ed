// Plain input, when it is not a terminal: a wait, then a piece read.
#include <unistd.h>

#include <cerrno>

#include "platform/posix/console_parts.h"
#include "platform/shared/console_system.h"

using namespace posix_console;

PieceRead systemReadPiece(char* bytes, std::size_t capacity) {
  for (;;) {
    if (!waitForInput()) {
      if (pendingSignal == 0) continue;
      return {0, {LineStatus::ReadFailed, {0, pendingSignal}}};
    }
    const ssize_t n = read(STDIN_FILENO, bytes, capacity);
    if (n >= 0) return {std::size_t(n), {}};
    if (errno != EINTR) return {0, {LineStatus::ReadFailed, {errno, 0}}};
  }
}
