// The line editor at a terminal: libedit, the editor of macOS and the BSDs,
// through its own wide-character interface, held to what a line may be.
// Every key reaches libedit through readKey, which keeps out what the line
// must not take (a character Mazovia has not, one past 126, Ctrl+D) and
// types a bracketed paste in as one line; what a command brings back past
// the limit is cut before the next key.
#include <histedit.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/posix/console_parts.h"
#include "platform/posix/editor_keys.h"
#include "platform/shared/console_system.h"
#include "platform/shared/line_editing.h"
#include "text/mazovia.h"
#include "text/utf8.h"

namespace posix_console {
namespace {

constexpr std::string_view kPasteStart = "\033[200~";
constexpr std::string_view kPasteEnd = "\033[201~";
constexpr char kMarkPastes[] = "\033[?2004h";
constexpr char kDoNotMarkPastes[] = "\033[?2004l";

struct Editor {
  EditLine* el = nullptr;
  HistoryW* history = nullptr;
  HistEventW event;
  FILE* screen = nullptr;  // where the editor draws the line
  std::wstring prompt;
  int error = 0;       // a read error seen inside the editor
  bool ended = false;  // the end of input, a read error or a signal
  std::string ahead;   // bytes read after an ESC that were no paste mark
  utf8::Decoder typing;
  bool pasting = false;
  PastedLine paste;
  bool pasteRefused = false;
  bool refusedLast = false;  // the last character typed or pasted was refused
  bool knowsCodes = false;   // the screen is a terminal that knows the codes
  bool marksPastes = false;  // the terminal was asked to mark pastes
};

Editor editor;  // the process has one terminal

std::size_t charactersInLine() {
  const LineInfoW* line = el_wline(editor.el);
  return std::size_t(line->lastchar - line->buffer);
}

const wchar_t* promptOf(EditLine*) {
  return editor.prompt.c_str();
}

// The next byte from the terminal, or -1 once input has ended, failed or
// a signal has come.
int readByte() {
  if (editor.ended) return -1;
  const int c = nextTypedByte(editor.error);
  editor.ended = c == kNoKey;
  return c;
}

int nextByte() {
  if (editor.ahead.empty()) return readByte();
  const unsigned char c = static_cast<unsigned char>(editor.ahead.front());
  editor.ahead.erase(0, 1);
  return c;
}

// After an ESC: true when the bytes that follow complete `mark`; otherwise
// they are handed over after the ESC, as they came.
bool restOfMark(std::string_view mark) {
  std::string seen;
  for (std::size_t i = 1; i < mark.size(); ++i) {
    const int c = nextByte();
    if (c < 0) break;
    seen += char(c);
    if (char(c) != mark[i]) break;
  }
  if (seen == mark.substr(1)) return true;
  editor.ahead.insert(0, seen);
  return false;
}

bool isControl(int c) {
  return c < 0x20 || c == 0x7f;
}

// A character the line takes as typed: one Mazovia has, with room left.
bool fits(int c) {
  return !isControl(c) && utf8::mazoviaByteOf(char32_t(c)) >= 0 &&
         charactersInLine() < std::size_t(kMaxLineCharacters);
}

void ring() {
  el_beep(editor.el);
}

// A combining mark and the letter before the cursor, made the one letter
// they are written decomposed (mazovia.h), as some systems paste "ę" as "e"
// and U+0328: the letter goes, and the key to type is the joined one; 0
// when they make none, or right after a character refused, whose mark it is.
wchar_t joinedLetterBeforeCursor(int mark) {
  const LineInfoW* line = el_wline(editor.el);
  if (line->cursor == line->buffer || editor.refusedLast) return 0;
  const int letter = utf8::mazoviaByteOf(char32_t(line->cursor[-1]));
  const int joined =
      letter < 0 ? -1 : mazovia::composedByte(static_cast<unsigned char>(letter), char32_t(mark));
  if (joined < 0) return 0;
  // libedit draws a key typed at the end of the line by itself, after what
  // it drew last: the line is taken off and drawn again without the letter.
  takeLineOff();
  el_deletestr(editor.el, 1);
  el_set(editor.el, EL_REFRESH);
  return wchar_t(mazovia::codePointOf(static_cast<unsigned char>(joined)));
}

// The key for a character typed or pasted: itself when the line takes it,
// a joined letter for a mark that joins, or 0 when it is refused.
wchar_t takenCharacter(int c) {
  const wchar_t key = fits(c) ? wchar_t(c) : joinedLetterBeforeCursor(c);
  editor.refusedLast = key == 0;
  return key;
}

// Inside a paste: the next key to type, or 0 when there is none for this
// byte. Each line break and tab is a space; the rest is typed as it comes,
// one bell at the end for all that the line refused.
wchar_t pastedKey(int byte) {
  if (byte == 0x1b && restOfMark(kPasteEnd)) {
    editor.pasting = false;
    if (editor.pasteRefused) ring();
    return 0;
  }
  const int cp = utf8::feed(editor.typing, static_cast<unsigned char>(byte));
  if (cp == utf8::kNeedMore) return 0;
  const int c = cp < 0 ? 0x1b : int(pastedCharacter(editor.paste, char32_t(cp)));
  if (c == 0) return 0;
  const wchar_t key = takenCharacter(c);
  editor.pasteRefused |= key == 0;
  return key;
}

// A key typed: a character the line takes, or a control character for the
// editor's commands; 0 for what is refused, or for a byte of more to come.
wchar_t typedKey(int byte) {
  if (byte == 0x1b && restOfMark(kPasteStart)) {
    editor.pasting = true;
    editor.paste = {};
    editor.pasteRefused = false;
    return 0;
  }
  const int cp = utf8::feed(editor.typing, static_cast<unsigned char>(byte));
  if (cp == utf8::kNeedMore) return 0;
  if (cp >= 0 && cp != 4 && isControl(cp)) {
    editor.refusedLast = false;
    return wchar_t(cp);
  }
  if (cp < 0) editor.refusedLast = true;
  const wchar_t key = cp >= 0 && cp != 4 ? takenCharacter(cp) : 0;
  if (key == 0) ring();  // Ctrl+D does nothing: the conversation ends by words or Ctrl+C
  return key;
}

// Commands that bring back killed or earlier text may overfill the line.
void cutLineToLimit() {
  const int used = int(charactersInLine());
  if (used <= kMaxLineCharacters) return;
  const LineInfoW* line = el_wline(editor.el);
  const int cursor = int(line->cursor - line->buffer);
  el_cursor(editor.el, used - cursor);
  el_deletestr(editor.el, used - kMaxLineCharacters);
  el_cursor(editor.el, std::min(cursor, kMaxLineCharacters) - kMaxLineCharacters);
  ring();
}

// Enter comes as CR and a pasted line end as it was (libedit's modes for
// editing turn LF into CR): CR LF stays two bytes, one space. libedit sets
// the terminal's modes as each line starts, and puts them back as it ends.
void keepCarriageReturns() {
  termios modes;
  const tcflag_t translations = ICRNL | INLCR;
  if (tcgetattr(STDIN_FILENO, &modes) != 0 || (modes.c_iflag & translations) == 0) return;
  modes.c_iflag &= ~translations;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
}

// libedit's source of keys: 1 and the key, 0 at the end of input (or a
// signal), -1 after a read error.
int readKey(EditLine*, wchar_t* key) {
  keepCarriageReturns();
  cutLineToLimit();
  for (;;) {
    const int byte = nextByte();
    if (byte < 0) return editor.error != 0 ? -1 : 0;
    const wchar_t k = editor.pasting ? pastedKey(byte) : typedKey(byte);
    if (k == 0) continue;
    *key = k;
    return 1;
  }
}

// Ctrl+V puts the next key in as it is, if the line takes it: as a key
// typed again, which inserts itself.
unsigned char quotedInsert(EditLine* el, int) {
  wchar_t c;
  if (el_wgetc(el, &c) != 1) return CC_EOF;
  if (!fits(int(c))) return CC_ERROR;
  const wchar_t text[] = {c, L'\0'};
  el_wpush(el, text);
  return CC_NORM;
}

// Enter, for a line left to the output: its text goes off the screen, and
// libedit's own move to a fresh row is not made.
unsigned char acceptLine(EditLine*, int) {
  const std::string moves = movesTakingTypedTextOff(int(editor.prompt.size()));
  (void)!write(fileno(editor.screen), moves.data(), moves.size());
  return CC_NEWLINE;
}

// A refused key rings the bell and changes nothing.
unsigned char refuse(EditLine*, int) {
  return CC_ERROR;
}

std::wstring wideOf(std::string_view utf8Text) {
  std::wstring wide;
  utf8::Decoder d;
  for (const char b : utf8Text) {
    const int cp = utf8::feed(d, static_cast<unsigned char>(b));
    if (cp >= 0) wide += wchar_t(cp);
  }
  return wide;
}

// The line's characters that Mazovia has, as its bytes: any other (a
// control character that an editing command put in) is dropped.
void appendMazoviaCharacters(ShortString& line, const wchar_t* wide, int count) {
  for (int i = 0; i < count; ++i) {
    const int byte = utf8::mazoviaByteOf(char32_t(wide[i]));
    if (byte >= 0 && !isControl(wide[i])) appendByte(line, static_cast<char>(byte));
  }
}

void remember(const wchar_t* wide, int count) {
  if (count == 0) return;
  const std::wstring line(wide, std::size_t(count));
  history_w(editor.history, &editor.event, H_ENTER, line.c_str());
}

void bindKeys() {
  el_wset(editor.el, EL_ADDFN, L"trelomat-quoted-insert", L"Ctrl+V, held to the line",
          quotedInsert);
  el_wset(editor.el, EL_ADDFN, L"trelomat-refuse", L"refused", refuse);
  el_wset(editor.el, EL_BIND, L"^V", L"trelomat-quoted-insert", nullptr);
  el_wset(editor.el, EL_BIND, L"^I", L"trelomat-refuse", nullptr);
  if (!lineLeftToTheOutput()) return;
  el_wset(editor.el, EL_ADDFN, L"trelomat-accept", L"Enter, the line left to the output",
          acceptLine);
  el_wset(editor.el, EL_BIND, L"^M", L"trelomat-accept", nullptr);
  el_wset(editor.el, EL_BIND, L"^J", L"trelomat-accept", nullptr);
}

// The line read, without its line end: the count of its characters, or -1
// when the editor gave up.
int editedLine(const wchar_t*& text) {
  int count = 0;
  text = el_wgets(editor.el, &count);
  if (text == nullptr) return -1;
  while (count > 0 && (text[count - 1] == L'\n' || text[count - 1] == L'\r')) --count;
  return std::min(count, kMaxLineCharacters);
}

}  // namespace

int editorColumns() {
  int columns = 0;
  el_get(editor.el, EL_GETTC, "co", &columns, nullptr);
  return columns;
}

void editorTakeNewSize() {
  el_resize(editor.el);
}

LineSpan editorLineSpan() {
  const LineInfoW* line = el_wline(editor.el);
  const int prompt = int(editor.prompt.size());
  return {prompt + int(line->cursor - line->buffer), prompt + int(line->lastchar - line->buffer)};
}

int editorOutput() {
  return fileno(editor.screen);
}

bool editorScreenKnowsCodes() {
  return editor.knowsCodes;
}

void editorLetGoOfTerminal() {
  el_set(editor.el, EL_PREP_TERM, 0);
}

void editorTakeTerminalAgain() {
  el_set(editor.el, EL_PREP_TERM, 1);
}

// libedit forgets what it drew, and draws the prompt and the line anew
// from where the cursor is.
void editorDrawLineAgain() {
  el_set(editor.el, EL_REFRESH);
}

void openEditor() {
  editor.screen = editorScreen();
  editor.knowsCodes = knowsCodes(editor.screen);
  editor.el = el_init("trelomat", stdin, editor.screen, stderr);
  editor.history = history_winit();
  history_w(editor.history, &editor.event, H_SETSIZE, 1000);
  history_w(editor.history, &editor.event, H_SETUNIQUE, 1);
  el_wset(editor.el, EL_EDITOR, L"emacs");
  el_wset(editor.el, EL_SIGNAL, 0);
  el_wset(editor.el, EL_HIST, history_w, editor.history);
  el_wset(editor.el, EL_PROMPT, promptOf);
  el_wset(editor.el, EL_GETCFN, readKey);
  el_source(editor.el, nullptr);  // the user's ~/.editrc
  bindKeys();
  watchWindowAndStops();
  // A terminal that understands the codes marks a paste, so that a paste of
  // several lines is one line; libedit does not ask for it itself.
  editor.marksPastes = editor.knowsCodes;
  if (editor.marksPastes) (void)!write(fileno(editor.screen), kMarkPastes, sizeof kMarkPastes - 1);
}

// The output gets the code after what it still has to show; a screen of the
// editor's own (the output being a file or a pipe) gets it at once.
void closeEditor(std::string& out) {
  if (!editor.marksPastes) return;
  editor.marksPastes = false;
  if (editor.screen == stdout) {
    out += kDoNotMarkPastes;
  } else {
    (void)!write(fileno(editor.screen), kDoNotMarkPastes, sizeof kDoNotMarkPastes - 1);
  }
}

}  // namespace posix_console

using namespace posix_console;

LineRead systemReadTyped(ShortString& line, std::string_view prompt) {
  editor.prompt = wideOf(prompt);
  editor.error = 0;
  editor.ended = false;
  editor.ahead.clear();
  editor.typing = {};
  editor.pasting = false;
  editor.refusedLast = false;
  letTheOutputBeShown();
  // The prompt is on the screen already; the editor draws it again over
  // itself, as the start of the line it edits.
  (void)!write(fileno(editor.screen), "\r", 1);
  const wchar_t* text = nullptr;
  const int count = editedLine(text);
  // A signal or a failed read ends the line where it stands; whatever
  // comes next (a report, a shell's prompt) starts on a row of its own, as
  // after readline.
  if (pendingSignal != 0 || editor.error != 0) leaveLine();
  if (pendingSignal != 0) return {LineStatus::ReadFailed, {0, pendingSignal}};
  if (editor.error != 0) return {LineStatus::ReadFailed, {editor.error, 0}};
  if (count < 0) return {LineStatus::EndOfInput, {}};
  appendMazoviaCharacters(line, text, count);
  remember(text, count);
  return {LineStatus::Line, {}};
}
