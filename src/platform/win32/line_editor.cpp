// The line editor at the Windows console, which has none that could hold a
// line to 126 characters of the code page: key events in, through the
// line-editing model (key_events.h says what each key does), and the line
// drawn again after each batch of keys.
//
// The line starts where the prompt left the cursor and wraps at the width
// of the screen buffer; positions on the screen are reckoned from there, as
// cells counted row after row. Only what changed is written, so that
// typing at the end of the line writes just the characters typed.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/shared/console_system.h"
#include "platform/shared/line_editing.h"
#include "platform/win32/console_parts.h"
#include "platform/win32/key_events.h"
#include "platform/win32/wide_text.h"

namespace windows_console {
namespace {

struct Editor {
  EditedLine line;
  DWORD modeAtStart = 0;
  bool modeChanged = false;
  long anchor = 0;         // the cell where the line's first character goes
  std::string shown;       // the line as the screen shows it
  std::size_t cursor = 0;  // where the screen's cursor is, from the anchor
  KeyEvents keys;
  std::vector<INPUT_RECORD> typedAhead;  // keys after an Enter, for the next line
};

Editor editor;

// Events are read this many at a time, and at most kLargestBatch of them
// make one batch: what a console holds after a paste of a few pages.
constexpr std::size_t kEventsARead = 256;
constexpr std::size_t kLargestBatch = 1 << 16;

CONSOLE_SCREEN_BUFFER_INFO screenInfo() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console.screen, &info)) info.dwSize = {80, 25};
  if (info.dwSize.X <= 0) info.dwSize.X = 80;
  return info;
}

long cellOf(COORD c, SHORT width) {
  return long(c.Y) * width + c.X;
}

void moveTo(std::size_t offset) {
  const SHORT width = screenInfo().dwSize.X;
  const long cell = editor.anchor + long(offset);
  SetConsoleCursorPosition(console.screen, {SHORT(cell % width), SHORT(cell / width)});
  editor.cursor = offset;
}

// After a write the cursor stands after the last cell written. If the line
// ran past the bottom of the screen buffer, the console has scrolled it up:
// the anchor moves up with it.
void followScroll(std::size_t writtenTo) {
  const CONSOLE_SCREEN_BUFFER_INFO info = screenInfo();
  const SHORT width = info.dwSize.X;
  const long expected = editor.anchor + long(writtenTo);
  long actual = cellOf(info.dwCursorPosition, width);
  // A console may leave the cursor on the last column until the next
  // character, rather than wrap at once.
  if (expected % width == 0 && actual == expected - 1) actual = expected;
  editor.anchor -= expected - actual;
  editor.cursor = writtenTo;
}

DWORD draw() {
  const std::string& text = editor.line.text;
  std::size_t from = 0;
  while (from < text.size() && from < editor.shown.size() && text[from] == editor.shown[from]) {
    ++from;
  }
  if (from < text.size() || from < editor.shown.size()) {
    if (editor.cursor != from) moveTo(from);
    std::wstring cells;
    wide_text::appendMazovia(cells, std::string_view(text).substr(from));
    // Spaces over what a shorter line left behind.
    if (editor.shown.size() > text.size()) cells.append(editor.shown.size() - text.size(), L' ');
    const DWORD error = wide_text::writeConsole(console.screen, cells);
    if (error != 0) return error;
    editor.shown = text;
    followScroll(from + cells.size());
  }
  if (editor.cursor != editor.line.cursor) moveTo(editor.line.cursor);
  return 0;
}

// Takes the keys of one batch; true when Enter was among them, with the
// keys after it kept for the next line.
bool takeKeys(std::vector<INPUT_RECORD>& records, bool& refused) {
  // The console may have moved the text about: the cursor tells where.
  if (std::any_of(records.begin(), records.end(),
                  [](const INPUT_RECORD& r) { return r.EventType == WINDOW_BUFFER_SIZE_EVENT; })) {
    const CONSOLE_SCREEN_BUFFER_INFO info = screenInfo();
    editor.anchor = cellOf(info.dwCursorPosition, info.dwSize.X) - long(editor.cursor);
  }
  const KeysTaken taken = takeKeyEvents(editor.line, editor.keys, records);
  refused = taken.refused;
  if (taken.entered) editor.typedAhead.assign(records.begin() + long(taken.used), records.end());
  return taken.entered;
}

LineRead nextKeys(std::vector<INPUT_RECORD>& records) {
  if (!editor.typedAhead.empty()) {
    records.swap(editor.typedAhead);
    editor.typedAhead.clear();
    return {LineStatus::Line, {}};
  }
  if (!waitFor(console.input)) return {LineStatus::ReadFailed, pendingSignalResult()};
  // Everything the console holds is one batch, however many reads it
  // takes: a long paste is then one paste, with one bell.
  records.clear();
  DWORD waiting = 1;
  while (waiting > 0 && records.size() < kLargestBatch) {
    const std::size_t before = records.size();
    records.resize(before + kEventsARead);
    DWORD got = 0;
    if (!ReadConsoleInputW(console.input, records.data() + before, DWORD(kEventsARead), &got)) {
      return {LineStatus::ReadFailed, {int(GetLastError()), 0}};
    }
    records.resize(before + got);
    if (!GetNumberOfConsoleInputEvents(console.input, &waiting)) waiting = 0;
  }
  return {LineStatus::Line, {}};
}

// Enter: the cursor goes to the end of the line, then to the next screen
// line, unless the line has just filled a screen row and the console
// already went there.
DWORD endScreenLine() {
  if (editor.cursor != editor.shown.size()) moveTo(editor.shown.size());
  const CONSOLE_SCREEN_BUFFER_INFO info = screenInfo();
  if (!editor.shown.empty() && info.dwCursorPosition.X == 0) return 0;
  return wide_text::writeConsole(console.screen, L"\n");
}

// Ctrl+C, a closed window or a failed read end the line where it stands,
// half typed; whatever comes next (a report, the shell's prompt) starts on
// a row of its own.
LineRead cutShort(const LineRead& read) {
  endScreenLine();
  return read;
}

// The bell: a short tone, as the line editor of Windows' own shell gives.
// A BEL written to the console would do on Windows, but wine's console
// drops it, where its tone reaches the terminal as a BEL.
void ringBell() {
  Beep(1221, 50);
}

// The program has shown the prompt where it writes; with its output in a
// file or a pipe, the console the keys come from gets it here, so that the
// user sees what is asked.
DWORD showPrompt(std::string_view prompt) {
  if (console.screen == console.output || prompt.empty()) return 0;
  return wide_text::writeConsole(console.screen, wide_text::fromUtf8(prompt));
}

}  // namespace

void openEditor() {
  if (!GetConsoleMode(console.input, &editor.modeAtStart)) return;
  // Keys one at a time as events, without the console's echo; Ctrl+C stays
  // the console's, which sends it to the control handler.
  DWORD mode = editor.modeAtStart | ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT;
  mode &= ~DWORD(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT);
  editor.modeChanged = SetConsoleMode(console.input, mode) != 0;
}

void closeEditor() {
  if (editor.modeChanged) SetConsoleMode(console.input, editor.modeAtStart);
  editor.modeChanged = false;
}

}  // namespace windows_console

using namespace windows_console;

LineRead systemReadTyped(ShortString& line, std::string_view prompt) {
  startLine(editor.line);
  editor.shown.clear();
  editor.cursor = 0;
  editor.keys = {};
  const DWORD prompted = showPrompt(prompt);
  if (prompted != 0) return {LineStatus::ShowFailed, {int(prompted), 0}};
  const CONSOLE_SCREEN_BUFFER_INFO info = screenInfo();
  editor.anchor = cellOf(info.dwCursorPosition, info.dwSize.X);
  std::vector<INPUT_RECORD> records;
  for (;;) {
    const LineRead got = nextKeys(records);
    if (got.status != LineStatus::Line) return cutShort(got);
    bool refused = false;
    const bool entered = takeKeys(records, refused);
    DWORD error = draw();
    if (refused) ringBell();
    if (error == 0 && entered) error = endScreenLine();
    if (error != 0) return {LineStatus::ShowFailed, {int(error), 0}};
    if (pendingSignal.load() != 0) return cutShort({LineStatus::ReadFailed, pendingSignalResult()});
    if (entered) break;
  }
  assign(line, finishLine(editor.line));
  return {LineStatus::Line, {}};
}
