// The console on a POSIX terminal: signals, colours and the writing out,
// and the choice between the line editor and plain reading.
//
// Text arrives and leaves in UTF-8; inside the program it is Mazovia.
// Signals only set a flag here. The flag is looked at by the next console
// operation, which then reports the signal, so that the driver can close
// the log and the terminal gets its modes back before the process ends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/posix/console_parts.h"
#include "platform/posix/user_locale.h"
#include "platform/shared/console_system.h"

namespace posix_console {

Terminal terminal;

volatile sig_atomic_t pendingSignal = 0;

namespace {

constexpr char kClearScreen[] = "\033[H\033[2J";
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The terminal's codes for the palette, in its order: the dark colours are
// 30 to 37 and the bright ones 90 to 97, with red and blue the other way
// round from the PC's numbers.
constexpr const char* kPaletteCodes[kPaletteColours] = {
    "\033[30m", "\033[34m", "\033[32m", "\033[36m", "\033[31m", "\033[35m", "\033[33m", "\033[37m",
    "\033[90m", "\033[94m", "\033[92m", "\033[96m", "\033[91m", "\033[95m", "\033[93m", "\033[97m",
};

void onEndingSignal(int signal) {
  if (pendingSignal == 0) pendingSignal = signal;
}

// The program has no settings of its own: the terminal's type says it.
bool typeKnowsCodes() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strcmp(term, "dumb") != 0;
}

// A signal that interrupts a write after some bytes have gone out does not
// make it fail, so the flag is looked at before every write.
OutputWritten writeWaiting(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (pendingSignal != 0) return {done, {0, pendingSignal}};
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n >= 0) {
      done += std::size_t(n);
    } else if (errno == EIO && takeHangUp(STDOUT_FILENO)) {
      return {done, {0, pendingSignal}};
    } else if (errno != EINTR) {
      return {done, {errno, 0}};
    }
  }
  return {done, {}};
}

// What the output takes at once goes out, the rest is left.
OutputWritten writeWithoutWaiting(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    pollfd p{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&p, 1, 0) != 1 || (p.revents & POLLOUT) == 0) break;
    // Room for one atomic write of a pipe is all that POLLOUT promises.
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, PIPE_BUF);
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, chunk);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  return {done, {}};
}

}  // namespace

bool takeHangUp(int terminalDescriptor) {
  pollfd p{terminalDescriptor, POLLOUT, 0};
  if (poll(&p, 1, 0) != 1 || (p.revents & POLLHUP) == 0) return false;
  if (pendingSignal == 0) pendingSignal = SIGHUP;
  return true;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// The ending signals are held back from the look at the flag until the
// wait has begun, so that one arriving in between cannot leave the program
// waiting for a line nobody will type.
bool waitForInput() {
  sigset_t ending;
  sigset_t previous;
  sigemptyset(&ending);
  for (const int s : kEndingSignals) sigaddset(&ending, s);
  sigprocmask(SIG_BLOCK, &ending, &previous);
  bool ready = false;
  if (pendingSignal == 0) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    ready = ppoll(&p, 1, nullptr, &previous) >= 0 || errno != EINTR;
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return ready;
}

// The terminal the keys come from is standard input, when it was opened for
// writing too (as a terminal's usually is), else the controlling terminal.
FILE* editorScreen() {
  if (terminal.outputIsTerminal) return stdout;
  const int mode = fcntl(STDIN_FILENO, F_GETFL);
  const int fd = mode >= 0 && (mode & O_ACCMODE) == O_RDWR ? dup(STDIN_FILENO)
                                                           : open("/dev/tty", O_WRONLY | O_CLOEXEC);
  FILE* screen = fd >= 0 ? fdopen(fd, "w") : nullptr;
  return screen != nullptr ? screen : stdout;
}

bool knowsCodes(FILE* screen) {
  return isatty(fileno(screen)) && typeKnowsCodes();
}

}  // namespace posix_console

using namespace posix_console;

ConsoleKind systemConsoleOpen() {
  terminal.inputIsTerminal = isatty(STDIN_FILENO);
  terminal.outputIsTerminal = isatty(STDOUT_FILENO);
  struct stat output {};
  terminal.outputIsPipe = fstat(STDOUT_FILENO, &output) == 0 && S_ISFIFO(output.st_mode);
  terminal.useCodes = knowsCodes(stdout);
  // A write to a closed pipe fails with EPIPE, and a write past the limit on
  // file sizes with EFBIG, and either is reported, rather than killing the
  // program without a word.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  for (const int s : kEndingSignals) handle(s, onEndingSignal);
  posix_locale::takeUserLocale();
  if (terminal.inputIsTerminal) openEditor();
  return {terminal.inputIsTerminal, terminal.outputIsTerminal};
}

int systemPendingSignal() {
  return pendingSignal;
}

void systemClear(std::string& out) {
  if (terminal.useCodes) out += kClearScreen;
}

void systemSetColour(std::string& out, Colour colour) {
  if (!terminal.useCodes) return;
  terminal.colour = kPaletteCodes[static_cast<int>(colour) % kPaletteColours];
  out += terminal.colour;
}

OutputWritten systemWriteOut(std::string_view utf8, bool mayWait) {
  return mayWait ? writeWaiting(utf8) : writeWithoutWaiting(utf8);
}

void systemReport(std::string_view utf8) {
  (void)!write(STDERR_FILENO, utf8.data(), utf8.size());
}

int systemReportWidth() {
  winsize size{};
  if (!isatty(STDERR_FILENO) || ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

void systemConsoleRestore(std::string& out) {
  if (terminal.inputIsTerminal) closeEditor(out);
  if (terminal.colour != nullptr) out += kReset;
}
