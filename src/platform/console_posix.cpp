// The console on a POSIX terminal, with GNU readline as the line editor.
//
// Text arrives and leaves in UTF-8; inside the program it is Mazovia.
// Signals only set a flag here. The flag is looked at by the next console
// operation, which then reports the signal, so that the driver can close
// the log and the terminal gets its modes back before the process ends.
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <readline/history.h>
#include <readline/readline.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "text/utf8.h"

namespace {

constexpr char kReset[] = "\033[0m";
constexpr char kClearScreen[] = "\033[H\033[2J";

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
  int editorError = 0;   // a read error seen inside the line editor
  utf8::Decoder typing;  // a character being typed, byte by byte

  // Plain reading, when input is not a terminal.
  char in[1 << 16];
  std::size_t inStart = 0;
  std::size_t inEnd = 0;
  bool inputEnded = false;
};

Console console;  // the process has one console

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile sig_atomic_t pendingSignal = 0;
volatile sig_atomic_t windowResized = 0;
volatile sig_atomic_t suspendRequested = 0;

void onEndingSignal(int signal) {
  if (pendingSignal == 0) pendingSignal = signal;
}
void onWindowChange(int) {
  windowResized = 1;
}
void onSuspend(int) {
  suspendRequested = 1;
}

// Without SA_RESTART, so that a waiting read returns and the flag is seen.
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

// Written out at once on a terminal; otherwise gathered until the console
// is about to wait for input, or there is a lot of it.
IoResult emit() {
  if (console.outputIsTerminal || console.out.size() >= sizeof(console.in)) return flushOutput();
  return {};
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

// ---- The line editor -------------------------------------------------------

std::size_t charactersInLine() {
  return utf8::countCharacters({rl_line_buffer, std::size_t(rl_end)});
}

// Ctrl+Z: give the terminal back with its own colours, stop, and take it
// again on return, in the colour the line was being typed in.
void suspendEditor() {
  rl_cleanup_after_signal();
  if (console.colour != nullptr) (void)!write(STDOUT_FILENO, kReset, sizeof kReset - 1);
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  handle(SIGTSTP, onSuspend);
  rl_reset_after_signal();
  if (console.colour != nullptr) {
    (void)!write(STDOUT_FILENO, console.colour, std::strlen(console.colour));
  }
  rl_forced_update_display();
}

// Readline's source of keys. Ctrl+D is swallowed here: readline compares a
// key with the end-of-file character before it looks at key bindings.
int readKey(FILE*) {
  for (;;) {
    if (windowResized) {
      windowResized = 0;
      rl_resize_terminal();
    }
    if (suspendRequested) {
      suspendRequested = 0;
      suspendEditor();
    }
    if (!waitForInput()) {
      if (pendingSignal == 0) continue;  // resized or suspended
      // End the line; the caller sees the signal and drops what was typed.
      rl_done = 1;
      return '\n';
    }
    unsigned char c;
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) {
      if (c == 4) {
        rl_ding();
        continue;
      }
      return c;
    }
    if (n == 0) return EOF;
    if (errno != EINTR) {
      console.editorError = errno;
      return EOF;
    }
  }
}

// A character is let through whole once its last byte is in, and only if
// Mazovia has it and the line has room. False when it was refused.
bool insertByte(int count, int key) {
  const int cp = utf8::feed(console.typing, static_cast<unsigned char>(key));
  if (cp == utf8::kNeedMore) return true;
  const int byte = cp < 0 ? -1 : utf8::mazoviaByteOf(char32_t(cp));
  const std::size_t used = charactersInLine();
  if (byte < 0 || used >= std::size_t(kMaxLineCharacters)) return false;
  const utf8::Encoded& e = utf8::encode(static_cast<unsigned char>(byte));
  const int times = std::clamp(count, 1, kMaxLineCharacters - int(used));
  for (int i = 0; i < times; ++i) {
    for (int b = 0; b < e.length; ++b) rl_insert(1, static_cast<unsigned char>(e.bytes[b]));
  }
  return true;
}

// Every key that inserts itself comes here, a byte at a time.
int insertLimited(int count, int key) {
  if (!insertByte(count, key)) rl_ding();
  return 0;
}

int quotedInsertLimited(int count, int) {
  return insertLimited(count, rl_read_key());
}

int refuse(int, int) {
  rl_ding();
  return 0;
}

// A terminal in bracketed-paste mode wraps pasted text in ESC [ 200 ~ and
// ESC [ 201 ~. The program never turns that mode on, but a terminal left in
// it by another program sends the marks anyway; readline would then insert
// the text as it stands, past the limit, line ends and controls included.
// Here it is typed in character by character, with one bell for all that
// is refused.
int pasteLimited(int, int) {
  static constexpr std::string_view kEnd = "\033[201~";
  std::size_t matched = 0;  // how much of kEnd the last keys were
  bool refused = false;
  while (matched < kEnd.size()) {
    const int key = rl_read_key();
    if (key < 0 || pendingSignal != 0 || console.editorError != 0) break;
    if (key == static_cast<unsigned char>(kEnd[matched])) {
      ++matched;
      continue;
    }
    for (std::size_t i = 0; i < matched; ++i) refused |= !insertByte(1, kEnd[i]);
    matched = key == kEnd[0] ? 1 : 0;
    if (matched == 0) refused |= !insertByte(1, key);
  }
  if (refused) rl_ding();
  return 0;
}

// Commands that bring back killed or earlier text may overfill the line.
void cutLineToLimit() {
  if (charactersInLine() <= std::size_t(kMaxLineCharacters)) return;
  int characters = 0;
  int end = 0;
  while (end < rl_end) {
    if ((static_cast<unsigned char>(rl_line_buffer[end]) & 0xC0) != 0x80 &&
        characters++ == kMaxLineCharacters) {
      break;
    }
    ++end;
  }
  rl_delete_text(end, rl_end);
  rl_point = std::min(rl_point, rl_end);
  rl_ding();
}

int yankLimited(int count, int key) {
  const int r = rl_yank(count, key);
  cutLineToLimit();
  return r;
}
int yankPopLimited(int count, int key) {
  const int r = rl_yank_pop(count, key);
  cutLineToLimit();
  return r;
}
int yankNthArgLimited(int count, int key) {
  const int r = rl_yank_nth_arg(count, key);
  cutLineToLimit();
  return r;
}
int yankLastArgLimited(int count, int key) {
  const int r = rl_yank_last_arg(count, key);
  cutLineToLimit();
  return r;
}

char** noCompletion(const char*, int, int) {
  rl_attempted_completion_over = 1;
  return nullptr;
}

struct Replacement {
  rl_command_func_t* original;
  rl_command_func_t* replacement;
};

constexpr Replacement kReplacements[] = {
    {rl_insert, insertLimited},
    {rl_quoted_insert, quotedInsertLimited},
    {rl_tab_insert, refuse},
    {rl_bracketed_paste_begin, pasteLimited},
    {rl_yank, yankLimited},
    {rl_yank_pop, yankPopLimited},
    {rl_yank_nth_arg, yankNthArgLimited},
    {rl_yank_last_arg, yankLastArgLimited},
};

// Readline inserts a run of typed keys in one go when they are all bound
// to rl_insert; so every binding to it, in every keymap, is replaced.
void replaceBindings(Keymap map, int depth) {
  if (map == nullptr || depth > 8) return;
  for (int key = 0; key < KEYMAP_SIZE; ++key) {
    KEYMAP_ENTRY& entry = map[key];
    if (entry.type == ISKMAP) {
      replaceBindings(reinterpret_cast<Keymap>(entry.function), depth + 1);
      continue;
    }
    if (entry.type != ISFUNC) continue;
    for (const Replacement& r : kReplacements) {
      if (entry.function == r.original) entry.function = r.replacement;
    }
  }
}

// Readline binds the terminal's own editing keys (erase, kill, word erase,
// and the literal-next key Ctrl+V) afresh each time it prepares the
// terminal for a line, so the bindings are replaced again before each line.
int limitEveryInsertion() {
  for (const char* name : {"emacs-standard", "emacs-meta", "emacs-ctlx", "vi-insert", "vi-move"}) {
    replaceBindings(rl_get_keymap_by_name(name), 0);
  }
  return 0;
}

void openEditor() {
  rl_readline_name = "trelomat";
  rl_instream = stdin;
  rl_outstream = stdout;
  rl_catch_signals = 0;
  rl_catch_sigwinch = 0;
  rl_getc_function = readKey;
  rl_attempted_completion_function = noCompletion;
  rl_initialize();                                    // reads the user's inputrc
  rl_variable_bind("enable-bracketed-paste", "off");  // a paste goes through insertLimited
  rl_pre_input_hook = limitEveryInsertion;
  using_history();
  handle(SIGWINCH, onWindowChange);
  handle(SIGTSTP, onSuspend);
}

void remember(const char* utf8Line) {
  if (*utf8Line == '\0') return;
  const HIST_ENTRY* last =
      history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
  if (last == nullptr || std::strcmp(last->line, utf8Line) != 0) add_history(utf8Line);
}

// The terminal echoed the line end: the next output starts a new screen line.
LineRead lineEnded() {
  console.screenLine.clear();
  return {LineStatus::Line, {}};
}

LineRead inputEnded() {
  console.out += '\n';  // finish the prompt's screen line
  console.screenLine.clear();
  return {LineStatus::EndOfInput, {}};
}

LineRead readWithEditor(ShortString& line) {
  const IoResult flushed = flushOutput();
  if (!succeeded(flushed)) return {LineStatus::ShowFailed, flushed};
  rl_already_prompted = 1;  // the driver has shown it
  console.editorError = 0;
  console.typing = {};
  char* text = readline(console.screenLine.c_str());
  if (pendingSignal != 0) {
    std::free(text);
    return {LineStatus::ReadFailed, pendingSignalResult()};
  }
  if (console.editorError != 0) {
    std::free(text);
    return {LineStatus::ReadFailed, {console.editorError, 0}};
  }
  if (text == nullptr) return inputEnded();
  utf8::Decoder d;
  appendAsMazovia(line, d, text, kMaxLineCharacters);
  remember(text);
  std::free(text);
  return lineEnded();
}

// ---- Plain input -------------------------------------------------------------

// Refills the input buffer; false at the end of input or on failure.
bool refill(LineRead& failure) {
  const IoResult flushed = flushOutput();  // the prompt is out before the program waits
  if (!succeeded(flushed)) {
    failure = {LineStatus::ShowFailed, flushed};
    return false;
  }
  for (;;) {
    if (!waitForInput()) {
      if (pendingSignal == 0) continue;
      failure = {LineStatus::ReadFailed, pendingSignalResult()};
      return false;
    }
    const ssize_t n = read(STDIN_FILENO, console.in, sizeof console.in);
    if (n > 0) {
      console.inStart = 0;
      console.inEnd = std::size_t(n);
      return true;
    }
    if (n == 0) {
      console.inputEnded = true;
      return false;
    }
    if (errno != EINTR) {
      failure = {LineStatus::ReadFailed, {errno, 0}};
      return false;
    }
  }
}

// A line of any length is read to its end; only its first 126 characters
// are kept. The last line may lack its line end.
LineRead readPlain(ShortString& line) {
  utf8::Decoder d;
  bool sawBytes = false;
  for (;;) {
    if (console.inStart == console.inEnd) {
      LineRead failure{LineStatus::EndOfInput, {}};
      if (console.inputEnded || !refill(failure)) {
        if (failure.status != LineStatus::EndOfInput) return failure;
        if (!sawBytes) return inputEnded();
        break;
      }
    }
    const char* start = console.in + console.inStart;
    const std::size_t available = console.inEnd - console.inStart;
    const char* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t taken = newline ? std::size_t(newline - start) : available;
    appendAsMazovia(line, d, {start, taken}, kMaxLineCharacters);
    sawBytes = true;
    console.inStart += taken + (newline ? 1 : 0);
    if (newline) break;
  }
  utf8::appendAsUtf8(console.out, view(line));
  console.out += '\n';
  const IoResult r = emit();
  if (!succeeded(r)) return {LineStatus::ShowFailed, r};
  return lineEnded();
}

}  // namespace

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
  if (console.inputIsTerminal) return false;
  if (console.inputEnded) return true;
  const std::size_t available = console.inEnd - console.inStart;
  return std::memchr(console.in + console.inStart, '\n', available) != nullptr;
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
