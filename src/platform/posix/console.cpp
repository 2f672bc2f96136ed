// The console on a POSIX terminal: signals, output and colours, and the
// choice between the line editor and plain reading.
//
// Text arrives and leaves in UTF-8; inside the program it is Mazovia.
// Signals only set a flag here. The flag is looked at by the next console
// operation, which then reports the signal, so that the driver can close
// the log and the terminal gets its modes back before the process ends.
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/posix/console_parts.h"
#include "text/utf8.h"

namespace posix_console {

Console console;

volatile sig_atomic_t pendingSignal = 0;
volatile sig_atomic_t windowResized = 0;
volatile sig_atomic_t suspendRequested = 0;

namespace {

constexpr char kClearScreen[] = "\033[H\033[2J";
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Piped output goes out in pieces of about this size.
constexpr std::size_t kOutputGathered = 1 << 16;

void onEndingSignal(int signal) {
  if (pendingSignal == 0) pendingSignal = signal;
}

// On the way out after a signal: what the output takes at once goes out (the
// colour reset above all), the rest is dropped. Waiting for a reader that
// has stopped reading would keep the program from ending.
void flushWithoutWaiting() {
  std::size_t done = 0;
  while (done < console.out.size()) {
    pollfd p{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&p, 1, 0) != 1 || (p.revents & POLLOUT) == 0) break;
    // Room for one atomic write of a pipe is all that POLLOUT promises.
    const std::size_t chunk = std::min<std::size_t>(console.out.size() - done, PIPE_BUF);
    const ssize_t n = write(STDOUT_FILENO, console.out.data() + done, chunk);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  console.out.clear();
}

void forceUtf8Locale() {
  setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  // The C and POSIX locales say ASCII, but the terminal speaks UTF-8.
  if (setlocale(LC_CTYPE, "C.UTF-8") == nullptr) setlocale(LC_CTYPE, "C.utf8");
}

// Colours and clearing need a terminal that knows the codes: one whose type
// is known and is not "dumb". The program has no settings of its own.
bool terminalKnowsCodes() {
  const char* term = std::getenv("TERM");
  return console.outputIsTerminal && term != nullptr && std::strcmp(term, "dumb") != 0;
}

const char* ansiColour(int paletteColour) {
  switch (paletteColour) {
    case 2:
      return "\033[32m";
    case 3:
      return "\033[36m";
    case 10:
      return "\033[92m";
    case 12:
      return "\033[91m";
    case 14:
      return "\033[93m";
    default:
      return kReset;
  }
}

}  // namespace

void onWindowChange(int) {
  windowResized = 1;
}

void onSuspend(int) {
  suspendRequested = 1;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

IoResult pendingSignalResult() {
  return {0, pendingSignal};
}

// Waits until standard input has something to read, or has failed. False
// when a signal came first. The ending signals are held back from the look
// at the flag until the wait has begun, so that one arriving in between
// cannot leave the program waiting for a line nobody will type.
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

// A signal that interrupts a write after some bytes have gone out does not
// make it fail, so the flag is looked at before every write.
IoResult flushOutput() {
  std::size_t done = 0;
  while (done < console.out.size()) {
    if (pendingSignal != 0) {
      console.out.erase(0, done);
      return pendingSignalResult();
    }
    const ssize_t n = write(STDOUT_FILENO, console.out.data() + done, console.out.size() - done);
    if (n >= 0) {
      done += std::size_t(n);
      continue;
    }
    if (errno == EINTR) continue;
    const int error = errno;
    console.out.clear();
    return {error, 0};
  }
  console.out.clear();
  return {};
}

IoResult emit() {
  if (console.outputIsTerminal || console.out.size() >= kOutputGathered) return flushOutput();
  return {};
}

LineRead lineEnded() {
  console.screenLine.clear();
  return {LineStatus::Line, {}};
}

LineRead inputEnded() {
  console.out += '\n';  // finish the prompt's screen line
  console.screenLine.clear();
  return {LineStatus::EndOfInput, {}};
}

}  // namespace posix_console

using namespace posix_console;

void consoleOpen() {
  console.inputIsTerminal = isatty(STDIN_FILENO);
  console.outputIsTerminal = isatty(STDOUT_FILENO);
  console.useCodes = terminalKnowsCodes();
  // A write to a closed pipe fails with EPIPE, and a write past the limit on
  // file sizes with EFBIG, and either is reported, rather than killing the
  // program without a word.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  for (const int s : kEndingSignals) handle(s, onEndingSignal);
  if (console.inputIsTerminal) {
    forceUtf8Locale();
    openEditor();
  }
}

void consoleClear() {
  if (console.useCodes) console.out += kClearScreen;
}

void consoleSetColour(int paletteColour) {
  if (!console.useCodes) return;
  const char* code = ansiColour(paletteColour);
  console.out += code;
  console.colour = code;
}

IoResult consoleWrite(std::string_view mazovia) {
  if (pendingSignal != 0) return pendingSignalResult();
  const std::size_t before = console.out.size();
  utf8::appendAsUtf8(console.out, mazovia);
  console.screenLine.append(console.out, before);
  return emit();
}

IoResult consoleWriteLine(std::string_view mazovia) {
  if (pendingSignal != 0) return pendingSignalResult();
  utf8::appendAsUtf8(console.out, mazovia);
  console.out += '\n';
  console.screenLine.clear();
  return emit();
}

LineRead consoleReadLine(ShortString& line) {
  clear(line);
  if (pendingSignal != 0) return {LineStatus::ReadFailed, pendingSignalResult()};
  return console.inputIsTerminal ? readWithEditor(line) : readPlain(line);
}

// At a terminal the line editor alone knows whether a whole line has been
// typed ahead, so there the answer is always no. Plain input has a line
// when its end is in the buffer, or the input has ended.
bool consoleInputPending() {
  return !console.inputIsTerminal && plainLinePending();
}

void consoleReport(std::string_view mazovia) {
  std::string text;
  utf8::appendAsUtf8(text, mazovia);
  text += '\n';
  (void)!write(STDERR_FILENO, text.data(), text.size());
}

IoResult consoleClose() {
  if (console.closed) return {};
  console.closed = true;
  if (console.colour != nullptr) console.out += kReset;
  if (pendingSignal == 0) return flushOutput();
  flushWithoutWaiting();
  return pendingSignalResult();
}
