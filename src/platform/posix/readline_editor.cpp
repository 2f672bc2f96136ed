// The line editor at a terminal: GNU readline, held to what a line may be.
// A line takes at most 126 characters, each one Mazovia has; every way
// readline has of putting text into the line goes through that limit.
#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

int editorError = 0;            // a read error seen inside the line editor
utf8::Decoder typing;           // a character being typed, byte by byte
bool refusedLast = false;       // the last character typed was refused
bool screenKnowsCodes = false;  // where the editor draws
std::string typedTextOff;       // the moves that take a line left to the output off

std::size_t charactersInLine() {
  return utf8::countCharacters({rl_line_buffer, std::size_t(rl_end)});
}

// Readline's source of keys. Ctrl+D is swallowed here: readline compares a
// key with the end-of-file character before it looks at key bindings.
int readKey(FILE*) {
  for (;;) {
    const int c = nextTypedByte(editorError);
    if (c == 4) {
      rl_ding();
      continue;
    }
    if (c != kNoKey) return c;
    if (pendingSignal == 0 && editorError == 0) return EOF;
    // End the line, its row left for a fresh one; the caller sees the
    // signal or the failure and drops what was typed.
    rl_done = 1;
    return '\n';
  }
}

void insertEncoded(const utf8::Encoded& e) {
  for (int b = 0; b < e.length; ++b) rl_insert(1, static_cast<unsigned char>(e.bytes[b]));
}

// A combining mark and the letter before the cursor, made the one letter
// they are written decomposed (mazovia.h), as some systems paste "ę" as "e"
// and U+0328; not right after a character refused, whose mark it is.
bool joinedLetterBeforeCursor(char32_t mark) {
  if (rl_point == 0 || refusedLast) return false;
  int start = rl_point - 1;
  while (start > 0 && utf8::continuesCharacter(rl_line_buffer[start])) --start;
  ShortString letter;
  utf8::Decoder d;
  utf8::appendAsMazovia(letter, d, {rl_line_buffer + start, std::size_t(rl_point - start)}, 1);
  if (letter.length != 1 || !mazovia::joinMark(letter.bytes[0], mark)) return false;
  rl_delete_text(start, rl_point);
  rl_point = start;
  insertEncoded(utf8::encode(static_cast<unsigned char>(letter.bytes[0])));
  return true;
}

// A character is let through whole once its last byte is in, and only if
// Mazovia has it and the line has room, or it is a mark that joins the
// letter before it. False when it was refused.
bool insertByte(int count, int key) {
  const int cp = utf8::feed(typing, static_cast<unsigned char>(key));
  if (cp == utf8::kNeedMore) return true;
  const int byte = cp < 0 ? -1 : utf8::mazoviaByteOf(char32_t(cp));
  const std::size_t used = charactersInLine();
  bool taken = false;
  if (byte < 0) {
    taken = cp >= 0 && joinedLetterBeforeCursor(char32_t(cp));
  } else if (used < std::size_t(kMaxLineCharacters)) {
    const int times = std::clamp(count, 1, kMaxLineCharacters - int(used));
    for (int i = 0; i < times; ++i) insertEncoded(utf8::encode(static_cast<unsigned char>(byte)));
    taken = true;
  }
  refusedLast = !taken;
  return taken;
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
// ESC [ 201 ~, so that a paste of several lines is one line, not several
// lines sent one after the other. Readline would insert the text as it
// stands, past the limit, line ends and controls included. Here it is
// typed in character by character as one line, each line break or tab a
// space (as every console pastes), with one bell for all that is refused.
int pasteLimited(int, int) {
  static constexpr std::string_view kEnd = "\033[201~";
  std::size_t matched = 0;  // how much of kEnd the last keys were
  bool refused = false;
  PastedLine paste;
  const auto type = [&](int key) {
    const char32_t c = pastedCharacter(paste, char32_t(static_cast<unsigned char>(key)));
    if (c != 0) refused |= !insertByte(1, int(c));
  };
  while (matched < kEnd.size()) {
    const int key = rl_read_key();
    if (key < 0 || pendingSignal != 0 || editorError != 0) break;
    if (key == static_cast<unsigned char>(kEnd[matched])) {
      ++matched;
      continue;
    }
    for (std::size_t i = 0; i < matched; ++i) type(kEnd[i]);
    matched = key == kEnd[0] ? 1 : 0;
    if (matched == 0) type(key);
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
    if (!utf8::continuesCharacter(rl_line_buffer[end]) && characters++ == kMaxLineCharacters) {
      break;
    }
    ++end;
  }
  rl_delete_text(end, rl_end);
  rl_point = std::min(rl_point, rl_end);
  rl_ding();
}

// A command that brings back text, followed by the cut.
template <rl_command_func_t* command>
int thenCutToLimit(int count, int key) {
  const int r = command(count, key);
  cutLineToLimit();
  return r;
}

// Enter. A line left to the output goes off the screen without readline's
// own move to a fresh row, once readline has put the terminal back (the
// code that ends the marking of pastes also takes the cursor to the row's
// start); a line ended by a signal or a failure stays.
int acceptLine(int count, int key) {
  if (pendingSignal != 0 || editorError != 0 || !lineLeftToTheOutput()) {
    return rl_newline(count, key);
  }
  typedTextOff = movesTakingTypedTextOff(int(utf8::countCharacters(rl_prompt)));
  rl_done = 1;
  return 0;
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
    {rl_newline, acceptLine},
    {rl_yank, thenCutToLimit<rl_yank>},
    {rl_yank_pop, thenCutToLimit<rl_yank_pop>},
    {rl_yank_nth_arg, thenCutToLimit<rl_yank_nth_arg>},
    {rl_yank_last_arg, thenCutToLimit<rl_yank_last_arg>},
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

void remember(const char* utf8Line) {
  if (*utf8Line == '\0') return;
  const HIST_ENTRY* last =
      history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
  if (last == nullptr || std::strcmp(last->line, utf8Line) != 0) add_history(utf8Line);
}

}  // namespace

int editorColumns() {
  int rows = 0;
  int columns = 0;
  rl_get_screen_size(&rows, &columns);
  return columns;
}

void editorTakeNewSize() {
  rl_reset_screen_size();
}

LineSpan editorLineSpan() {
  const int prompt = int(utf8::countCharacters(rl_prompt != nullptr ? rl_prompt : ""));
  const int cursor = int(utf8::countCharacters({rl_line_buffer, std::size_t(rl_point)}));
  return {prompt + cursor, prompt + int(charactersInLine())};
}

int editorOutput() {
  return fileno(rl_outstream);
}

bool editorScreenKnowsCodes() {
  return screenKnowsCodes;
}

// Readline's own cleanup would first move to the line's last row: the
// cursor is at the start of a fresh line already.
void editorLetGoOfTerminal() {
  rl_on_new_line();
  rl_cleanup_after_signal();
}

void editorTakeTerminalAgain() {
  rl_reset_after_signal();
}

void editorDrawLineAgain() {
  rl_forced_update_display();
}

void openEditor() {
  rl_readline_name = "trelomat";
  rl_instream = stdin;
  rl_outstream = editorScreen();
  rl_catch_signals = 0;
  rl_catch_sigwinch = 0;
  rl_getc_function = readKey;
  rl_attempted_completion_function = noCompletion;
  // Pastes are marked on the screen the editor draws on, where that terminal
  // understands the codes. Set before the user's inputrc is read, which may
  // say otherwise.
  screenKnowsCodes = knowsCodes(rl_outstream);
  rl_variable_bind("enable-bracketed-paste", screenKnowsCodes ? "on" : "off");
  rl_initialize();  // reads the user's inputrc
  rl_pre_input_hook = limitEveryInsertion;
  using_history();
  watchWindowAndStops();
}

// Readline puts the terminal's modes back itself after each line.
void closeEditor(std::string&) {}

}  // namespace posix_console

using namespace posix_console;

LineRead systemReadTyped(ShortString& line, std::string_view prompt) {
  // The driver has shown the prompt where it writes; a screen of the
  // editor's own (the output being a file or a pipe) gets it from the editor.
  rl_already_prompted = rl_outstream == stdout;
  editorError = 0;
  typing = {};
  refusedLast = false;
  letTheOutputBeShown();
  // On a screen of its own readline draws the prompt from the start of
  // the row, over the output's copy of it that a pipe's reader may show.
  if (!rl_already_prompted) (void)!write(fileno(rl_outstream), "\r", 1);
  const std::string shown(prompt);
  typedTextOff.clear();
  char* text = readline(shown.c_str());
  (void)!write(fileno(rl_outstream), typedTextOff.data(), typedTextOff.size());
  if (pendingSignal != 0) {
    std::free(text);
    return {LineStatus::ReadFailed, {0, pendingSignal}};
  }
  if (editorError != 0) {
    std::free(text);
    return {LineStatus::ReadFailed, {editorError, 0}};
  }
  if (text == nullptr) return {LineStatus::EndOfInput, {}};
  utf8::Decoder d;
  appendAsMazovia(line, d, text, kMaxLineCharacters);
  remember(text);
  std::free(text);
  return {LineStatus::Line, {}};
}
