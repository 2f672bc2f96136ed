// The console on Windows as its screen buffer shows it: the line editor's
// drawing of lines that wrap, colours, and the modes given back. Keys are
// put into the console's input as the keyboard would; what is on the
// screen is read back from the console.
//
// The program runs on a console of its own, 30 columns wide (see
// in_console.py), in bright white on a blue background, so that whatever
// the program paints black, or bright, shows; its report goes to standard
// error, off the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/process.h"
#include "platform/win32/console_parts.h"
#include "win32/key_record.h"

// The program calls the system through its import table, whose entries a
// test points at functions of its own: the tone of a refused key counted,
// and the console's answers watched or changed.
extern "C" BOOL(WINAPI* __imp_Beep)(DWORD, DWORD);
extern "C" BOOL(WINAPI* __imp_ReadConsoleInputW)(HANDLE, PINPUT_RECORD, DWORD, LPDWORD);
extern "C" BOOL(WINAPI* __imp_WriteConsoleW)(HANDLE, const VOID*, DWORD, LPDWORD, LPVOID);
extern "C" BOOL(WINAPI* __imp_GetConsoleScreenBufferInfo)(HANDLE, PCONSOLE_SCREEN_BUFFER_INFO);
extern "C" BOOL(WINAPI* __imp_SetConsoleCursorPosition)(HANDLE, COORD);
extern "C" DWORD(WINAPI* __imp_GetConsoleProcessList)(LPDWORD, DWORD);
extern "C" DWORD(WINAPI* __imp_WaitForMultipleObjects)(DWORD, const HANDLE*, BOOL, DWORD);

namespace {

template <typename Function>
Function* replaceImport(Function*& entry, Function* with) {
  Function* const was = entry;
  DWORD protection = 0;
  VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &protection);
  entry = with;
  return was;
}

int bells = 0;

BOOL WINAPI countBell(DWORD, DWORD) {
  ++bells;
  return TRUE;
}

void countBells() {
  replaceImport(__imp_Beep, countBell);
}

// Windows Terminal, and Windows' own console with virtual terminal
// processing, delay the wrap: a character written into a row's last column
// leaves the cursor there until the next character, which goes to the next
// row; a line end written then only finishes the row. Wine's console wraps
// at once; while `on`, what it says of the cursor, and what a line end then
// does, are made those of a console that delays.
struct DelayedWrap {
  bool on = false;
  bool waiting = false;  // the cursor waits in the last column
};
DelayedWrap delayedWrap;

// Keys put in the console's input the moment a sentence is written.
struct KeysOnSentence {
  std::wstring_view sentence;
  std::vector<INPUT_RECORD> keys;
};
KeysOnSentence keysOnSentence;

// Every event the program reads from the console, while `watched`.
bool watched = false;
std::vector<INPUT_RECORD> eventsRead;

// The system's own functions, behind the ones the import table points at.
struct RealConsole {
  decltype(__imp_ReadConsoleInputW) read;
  decltype(__imp_WriteConsoleW) write;
  decltype(__imp_GetConsoleScreenBufferInfo) screenInfo;
  decltype(__imp_SetConsoleCursorPosition) placeCursor;
};
RealConsole real;

BOOL WINAPI readConsoleInput(HANDLE h, PINPUT_RECORD events, DWORD size, LPDWORD got) {
  const BOOL ok = real.read(h, events, size, got);
  if (ok && watched) eventsRead.insert(eventsRead.end(), events, events + *got);
  return ok;
}

BOOL WINAPI writeConsole(HANDLE h, const VOID* data, DWORD size, LPDWORD written, LPVOID r) {
  const std::wstring_view text(static_cast<const wchar_t*>(data), size);
  if (delayedWrap.on && delayedWrap.waiting && text.starts_with(L'\n')) {
    delayedWrap.waiting = false;  // the cursor is where the line end takes it
    *written = 1;
    return TRUE;
  }
  const BOOL ok = real.write(h, data, size, written, r);
  if (delayedWrap.on) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    real.screenInfo(h, &info);
    delayedWrap.waiting = ok && size > 0 && !text.ends_with(L'\n') && info.dwCursorPosition.X == 0;
  }
  if (!keysOnSentence.sentence.empty() && text.find(keysOnSentence.sentence) != text.npos) {
    DWORD put = 0;
    WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), keysOnSentence.keys.data(),
                       DWORD(keysOnSentence.keys.size()), &put);
    keysOnSentence = {};
  }
  return ok;
}

BOOL WINAPI getScreenInfo(HANDLE h, PCONSOLE_SCREEN_BUFFER_INFO info) {
  const BOOL ok = real.screenInfo(h, info);
  if (ok && delayedWrap.on && delayedWrap.waiting) {
    info->dwCursorPosition = {SHORT(info->dwSize.X - 1), SHORT(info->dwCursorPosition.Y - 1)};
  }
  return ok;
}

BOOL WINAPI placeCursor(HANDLE h, COORD at) {
  delayedWrap.waiting = false;
  return real.placeCursor(h, at);
}

// As after a double click in Explorer: no shell shares the console.
DWORD WINAPI aloneOnTheConsole(LPDWORD processes, DWORD size) {
  if (size > 0) processes[0] = GetCurrentProcessId();
  return 1;
}

void takeOverTheConsole() {
  real.read = replaceImport(__imp_ReadConsoleInputW, readConsoleInput);
  real.write = replaceImport(__imp_WriteConsoleW, writeConsole);
  real.screenInfo = replaceImport(__imp_GetConsoleScreenBufferInfo, getScreenInfo);
  real.placeCursor = replaceImport(__imp_SetConsoleCursorPosition, placeCursor);
}

HANDLE input() {
  return GetStdHandle(STD_INPUT_HANDLE);
}

// How often the editor has waited for keys with none left to take: it has
// taken everything put in before, as one batch or more, and what is put in
// now comes in a batch of its own.
std::atomic<int> idleWaits{0};
DWORD(WINAPI* systemWait)(DWORD, const HANDLE*, BOOL, DWORD) = nullptr;

DWORD WINAPI countIdleWait(DWORD count, const HANDLE* handles, BOOL all, DWORD milliseconds) {
  DWORD waiting = 0;
  if (std::find(handles, handles + count, input()) != handles + count &&
      GetNumberOfConsoleInputEvents(input(), &waiting) && waiting == 0) {
    ++idleWaits;
  }
  return systemWait(count, handles, all, milliseconds);
}

void countIdleWaits() {
  systemWait = replaceImport(__imp_WaitForMultipleObjects, countIdleWait);
}

// Returns once the editor waits for keys with none to take, for the first
// time since it had waited `before` times.
int waitUntilIdle(int before) {
  while (idleWaits.load() <= before) Sleep(1);
  return idleWaits.load();
}

HANDLE screen() {
  return GetStdHandle(STD_OUTPUT_HANDLE);
}

CONSOLE_SCREEN_BUFFER_INFO screenInfo() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(screen(), &info);
  return info;
}

// Events put in with one call come to the editor as one batch.
void put(const std::vector<INPUT_RECORD>& events) {
  DWORD written = 0;
  WriteConsoleInputW(input(), events.data(), DWORD(events.size()), &written);
}

std::vector<INPUT_RECORD> strokes(std::wstring_view text) {
  std::vector<INPUT_RECORD> events;
  for (const wchar_t c : text) {
    for (const INPUT_RECORD& r : stroke(c == L'\r' ? WORD(VK_RETURN) : WORD(0), c)) {
      events.push_back(r);
    }
  }
  return events;
}

// Keys put in all at once come to the editor in one batch, as a paste does.
void press(WORD virtualKey, wchar_t character = 0) {
  const INPUT_RECORD r = keyRecord(virtualKey, character);
  DWORD written = 0;
  WriteConsoleInputW(input(), &r, 1, &written);
}

void type(std::wstring_view text) {
  for (const wchar_t c : text) press(0, c);
}

std::vector<INPUT_RECORD> keys(std::wstring_view text) {
  std::vector<INPUT_RECORD> k;
  for (const wchar_t c : text) k.push_back(keyRecord(0, c));
  return k;
}

std::vector<INPUT_RECORD> keys(WORD virtualKey, int times) {
  return std::vector<INPUT_RECORD>(std::size_t(times), keyRecord(virtualKey));
}

// Keys one at a time, as typed: each is put in once the editor has taken
// the one before and waits for the next, so that the line is drawn again
// after every key. Enter comes last, once the editor has taken all that was
// there before it: a console empty for a moment is not enough, as the
// editor may still be reading a batch that Enter would join, and Enter in a
// paste is a space.
class Typist {
 public:
  explicit Typist(std::vector<INPUT_RECORD> keys)
      : thread_([k = std::move(keys), waits = idleWaits.load()]() mutable {
          for (const INPUT_RECORD& r : k) {
            waits = waitUntilIdle(waits);
            DWORD written = 0;
            WriteConsoleInputW(input(), &r, 1, &written);
          }
          waitUntilIdle(waits);
          const INPUT_RECORD enter = keyRecord(VK_RETURN, L'\r');
          DWORD written = 0;
          WriteConsoleInputW(input(), &enter, 1, &written);
        }) {}
  ~Typist() { thread_.join(); }

 private:
  std::thread thread_;
};

std::vector<INPUT_RECORD> operator+(std::vector<INPUT_RECORD> a,
                                    const std::vector<INPUT_RECORD>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A screen row as text, without the spaces at its end.
std::wstring row(SHORT y) {
  const SHORT width = screenInfo().dwSize.X;
  std::wstring text(std::size_t(width), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(screen(), text.data(), DWORD(width), {0, y}, &read);
  text.resize(read);
  while (!text.empty() && text.back() == L' ') text.pop_back();
  return text;
}

WORD attributeAt(SHORT x, SHORT y) {
  WORD attribute = 0;
  DWORD read = 0;
  ReadConsoleOutputAttribute(screen(), &attribute, 1, {x, y}, &read);
  return attribute;
}

class Console : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GetConsoleMode(input(), &inputModeAtStart);
    SetConsoleTextAttribute(screen(), BACKGROUND_BLUE | FOREGROUND_INTENSITY | FOREGROUND_RED |
                                          FOREGROUND_GREEN | FOREGROUND_BLUE);
    SetConsoleTitleW(L"Wiersz polecenia");
    attributesAtStart = screenInfo().wAttributes;
    countBells();
    countIdleWaits();
    takeOverTheConsole();
  }

  // Each test has the console opened afresh and closed after it, as a run
  // of the program has, so that none depends on what another left.
  void SetUp() override {
    bells = 0;
    consoleOpen();
  }
  void TearDown() override { consoleClose(); }

  // The prompt at the top of a cleared screen, in the prompt's colour; the
  // row it is on.
  SHORT prompt() {
    consoleClear();
    consoleSetColour(Colour::Cyan);
    consoleWrite("TY> ");
    return screenInfo().dwCursorPosition.Y;
  }

  std::string readLine() {
    press(VK_RETURN, L'\r');
    return readTypedLine();
  }

  std::string readTypedLine() {
    ShortString line;
    const LineRead r = consoleReadLine(line);
    EXPECT_EQ(r.status, LineStatus::Line);
    return std::string(view(line));
  }

  SHORT width() { return screenInfo().dwSize.X; }

  static DWORD inputModeAtStart;
  static WORD attributesAtStart;
};

DWORD Console::inputModeAtStart = 0;
WORD Console::attributesAtStart = 0;

TEST_F(Console, ALongLineWrapsOntoTheNextRow) {
  ASSERT_EQ(width(), 30);
  const SHORT y = prompt();
  const std::wstring typed(45, L'a');
  type(typed);
  EXPECT_EQ(readLine(), std::string(45, 'a'));
  EXPECT_EQ(row(y), L"TY> " + std::wstring(26, L'a'));
  EXPECT_EQ(row(SHORT(y + 1)), std::wstring(19, L'a'));
  EXPECT_EQ(screenInfo().dwCursorPosition.X, 0) << "Enter goes to the start of a row";
  EXPECT_EQ(screenInfo().dwCursorPosition.Y, y + 2);
}

TEST_F(Console, ALineThatFillsItsRowExactlyLeavesNoEmptyRow) {
  const SHORT y = prompt();
  type(std::wstring(26, L'r'));  // with the prompt, 30: the whole row
  EXPECT_EQ(readLine(), std::string(26, 'r'));
  EXPECT_EQ(row(y), L"TY> " + std::wstring(26, L'r'));
  EXPECT_EQ(screenInfo().dwCursorPosition.X, 0);
  EXPECT_EQ(screenInfo().dwCursorPosition.Y, y + 1);
}

TEST_F(Console, InsertingAtTheStartPushesTheWrappedRestAlong) {
  const SHORT y = prompt();
  type(L"0123456789abcdefghijklmnopqrstuvwxyz");  // 36: 26 on the first row, 10 on the next
  press(VK_HOME);
  type(L"ŻÓŁW ");
  EXPECT_EQ(readLine(), "\xa1\xa3\x9cW 0123456789abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(row(y), L"TY> ŻÓŁW 0123456789abcdefghijk");
  EXPECT_EQ(row(SHORT(y + 1)), L"lmnopqrstuvwxyz");
}

TEST_F(Console, DeletingAcrossTheWrapLeavesNothingBehind) {
  for (const bool oneByOne : {false, true}) {
    const SHORT y = prompt();
    // Back over the wrap, onto the first row, and away with 15 characters.
    const auto k =
        keys(std::wstring(40, L'x')) + keys(VK_LEFT, 20) + keys(VK_BACK, 10) + keys(VK_DELETE, 5);
    if (oneByOne) {
      Typist typist(k);
      EXPECT_EQ(readTypedLine(), std::string(25, 'x'));
    } else {
      for (const INPUT_RECORD& r : k)
        press(r.Event.KeyEvent.wVirtualKeyCode, r.Event.KeyEvent.uChar.UnicodeChar);
      EXPECT_EQ(readLine(), std::string(25, 'x'));
    }
    EXPECT_EQ(row(y), L"TY> " + std::wstring(25, L'x')) << oneByOne;
    EXPECT_EQ(row(SHORT(y + 1)), L"") << "what the line no longer holds is wiped";
  }
}

TEST_F(Console, AnEarlierLineReplacesALongerOne) {
  prompt();
  type(L"krótki");
  EXPECT_EQ(readLine(), "kr\xa2tki");
  const SHORT y = prompt();
  type(std::wstring(50, L'z'));
  press(VK_UP);
  EXPECT_EQ(readLine(), "kr\xa2tki");
  EXPECT_EQ(row(y), L"TY> krótki");
  EXPECT_EQ(row(SHORT(y + 1)), L"");
}

TEST_F(Console, EditingInTheMiddleOfAWrappedLine) {
  const SHORT y = prompt();
  // 26 on the first row, 4 on the second; back to the second row.
  Typist typist(keys(std::wstring(30, L'-')) + keys(VK_LEFT, 3) + keys(L"ąę") + keys(VK_END, 1) +
                keys(L"!"));
  EXPECT_EQ(readTypedLine(), std::string(27, '-') + "\x86\x91---!");
  EXPECT_EQ(row(y), L"TY> " + std::wstring(26, L'-'));
  EXPECT_EQ(row(SHORT(y + 1)), L"-\u0105\u0119---!");
}

TEST_F(Console, ALineRunningPastTheBottomScrollsTheScreen) {
  const SHORT bottom = SHORT(screenInfo().dwSize.Y - 1);
  consoleClear();
  SetConsoleCursorPosition(screen(), {0, bottom});
  consoleWrite("TY> ");
  // Back onto the row that has scrolled up.
  Typist typist(keys(std::wstring(40, L'b')) + keys(VK_LEFT, 30) + keys(L"B"));
  EXPECT_EQ(readTypedLine(), "bbbbbbbbbbB" + std::string(30, 'b'));
  // The line and the row after it: the line has moved up two rows.
  EXPECT_EQ(row(SHORT(bottom - 2)), L"TY> bbbbbbbbbbB" + std::wstring(15, L'b'));
  EXPECT_EQ(row(SHORT(bottom - 1)), std::wstring(15, L'b'));
  EXPECT_EQ(row(bottom), L"");
}

TEST_F(Console, TypedCharactersInThePromptColourOnTheStartBackground) {
  const SHORT y = prompt();
  type(L"abc");
  readLine();
  const WORD background = attributesAtStart & 0xF0;
  ASSERT_EQ(background, BACKGROUND_BLUE);
  EXPECT_EQ(attributeAt(4, y), WORD(background | 3));
  EXPECT_EQ(attributeAt(6, y), WORD(background | 3));
  EXPECT_EQ(attributeAt(20, y), attributesAtStart) << "the screen cleared in the start colours";
  EXPECT_EQ(attributeAt(0, SHORT(y + 5)), attributesAtStart);
}

// Only the colour of the text is the program's: neither the background
// nor the brightness of the text the console started with stays in it.
TEST_F(Console, TheTitleIsGreenOnTheStartBackground) {
  ASSERT_EQ(attributesAtStart, WORD(0x1F));
  consoleClear();
  consoleSetColour(Colour::Green);
  consoleWriteLine("TRELOMAT (!)");
  EXPECT_EQ(attributeAt(0, 0), WORD(0x12));
  EXPECT_EQ(attributeAt(11, 0), WORD(0x12));
}

TEST_F(Console, TheWindowIsNamedTrelomatWhileTheProgramRuns) {
  wchar_t title[64] = {};
  GetConsoleTitleW(title, DWORD(std::size(title)));
  EXPECT_EQ(std::wstring(title), L"TRELOMAT");
}

TEST_F(Console, KeysThatBringNoCharacterDoNotRing) {
  const DWORD altGr = LEFT_CTRL_PRESSED | RIGHT_ALT_PRESSED;
  prompt();
  put(stroke(VK_SHIFT, 0, SHIFT_PRESSED) + stroke(VK_CONTROL, 0, LEFT_CTRL_PRESSED) +
      std::vector<INPUT_RECORD>{
          keyRecord(VK_CONTROL, 0, true, 1, altGr), keyRecord(VK_MENU, 0, true, 1, altGr),
          keyRecord('L', L'ł', true, 1, altGr), keyRecord('L', L'ł', false, 1, altGr),
          keyRecord(VK_MENU, 0, false, 1, altGr), keyRecord(VK_CONTROL, 0, false)} +
      stroke(VK_F5, 0) + stroke(VK_CAPITAL, 0, CAPSLOCK_ON) + stroke('D', 0x04, LEFT_CTRL_PRESSED) +
      stroke('Z', 0x1A, LEFT_CTRL_PRESSED));
  EXPECT_EQ(readLine(), "\x92");
  EXPECT_EQ(bells, 0);
}

TEST_F(Console, ARefusedKeyRings) {
  prompt();
  type(L"a€");
  EXPECT_EQ(readLine(), "a");
  EXPECT_EQ(bells, 1);
}

TEST_F(Console, AHeldKeyAndAltWithTheNumericPad) {
  prompt();
  std::vector<INPUT_RECORD> events = {keyRecord('A', L'a', true, 4)};
  events.push_back(keyRecord(VK_MENU, 0, true, 1, LEFT_ALT_PRESSED));
  for (const int digit : {VK_NUMPAD1, VK_NUMPAD3, VK_NUMPAD6}) {
    for (const INPUT_RECORD& r : stroke(WORD(digit), 0, LEFT_ALT_PRESSED)) events.push_back(r);
  }
  events.push_back(keyRecord(VK_MENU, L'ł', false));
  put(events);
  EXPECT_EQ(readLine(), "aaaa\x92");
  EXPECT_EQ(bells, 0);
}

TEST_F(Console, EscClearsTheLineOnTheScreen) {
  const SHORT y = prompt();
  Typist typist(keys(std::wstring(40, L'e')) + keys(VK_ESCAPE, 1) + keys(L"xy"));
  EXPECT_EQ(readTypedLine(), "xy");
  EXPECT_EQ(row(y), L"TY> xy");
  EXPECT_EQ(row(SHORT(y + 1)), L"") << "what the line no longer holds is wiped";
  EXPECT_EQ(bells, 0);
}

TEST_F(Console, AMultiLinePasteIsOneLine) {
  const SHORT y = prompt();
  put(strokes(L"pierwszy\r\ndrugi\twiersz\r\n"));
  Typist enter({});  // Enter, once the paste has been taken
  EXPECT_EQ(readTypedLine(), "pierwszy drugi wiersz ");
  EXPECT_EQ(row(y), L"TY> pierwszy drugi wiersz");
}

TEST_F(Console, ALongPasteRingsOnce) {
  // 400 characters, 800 events: more than a console read gives at once.
  prompt();
  std::wstring pasted;
  for (int i = 0; i < 100; ++i) pasted += L"ab€\r";
  put(strokes(pasted));
  Typist enter({});
  EXPECT_EQ(readTypedLine().size(), 126u);
  EXPECT_EQ(bells, 1);
}

TEST_F(Console, TheCharacterPastTheLimitIsRefused) {
  const SHORT y = prompt();
  type(std::wstring(127, L'ł'));
  EXPECT_EQ(readLine(), std::string(126, '\x92'));
  EXPECT_EQ(row(SHORT(y + 4)), std::wstring(10, L'ł')) << "4 + 126 characters: 4 rows and 10";
}

// With the output elsewhere (trelomat | tee zapis.txt) the prompt goes
// there, and the line starts at the start of a row: Enter on an empty line
// still moves down a row.
TEST_F(Console, AnEmptyLineEnteredAtTheStartOfARowMovesDownARow) {
  consoleClear();
  const SHORT y = screenInfo().dwCursorPosition.Y;
  ASSERT_EQ(screenInfo().dwCursorPosition.X, 0);
  EXPECT_EQ(readLine(), "");
  EXPECT_EQ(screenInfo().dwCursorPosition.X, 0);
  EXPECT_EQ(screenInfo().dwCursorPosition.Y, y + 1);
}

TEST_F(Console, ALineThatFillsItsRowEditsAlikeOnAConsoleThatDelaysItsWrap) {
  const std::wstring full(26, L'r');  // with the prompt, the whole row
  struct Case {
    const char* what;
    std::vector<INPUT_RECORD> keys;
    std::string line;
    std::wstring first, second;
    SHORT rowsDown;  // where Enter leaves the cursor
  };
  const Case cases[] = {
      {"entered", keys(full), std::string(26, 'r'), L"TY> " + full, L"", 1},
      {"a character inserted before its end", keys(full) + keys(VK_LEFT, 3) + keys(L"X"),
       std::string(23, 'r') + "Xrrr", L"TY> " + std::wstring(23, L'r') + L"Xrr", L"r", 2},
      {"its last character rubbed out and another typed",
       keys(full) + keys(VK_BACK, 1) + keys(L"ś"), std::string(25, 'r') + "\x9e",
       L"TY> " + std::wstring(25, L'r') + L"ś", L"", 1},
      {"one more character", keys(full) + keys(L"s"), std::string(26, 'r') + "s", L"TY> " + full,
       L"s", 2},
  };
  for (const Case& c : cases) {
    const SHORT y = prompt();
    delayedWrap = {true, false};
    std::string line;
    {
      Typist typist(c.keys);
      line = readTypedLine();
    }
    const COORD cursor = screenInfo().dwCursorPosition;
    delayedWrap = {};
    EXPECT_EQ(line, c.line) << c.what;
    EXPECT_EQ(row(y), c.first) << c.what;
    EXPECT_EQ(row(SHORT(y + 1)), c.second) << c.what;
    EXPECT_EQ(cursor.X, 0) << c.what;
    EXPECT_EQ(cursor.Y, y + c.rowsDown) << c.what;
  }
}

// The window held until a key, as after a double click: only a key pressed
// once the sentence is there closes it, and a key that brings nothing
// (Alt, Shift, Ctrl, a lock key) does not.
TEST_F(Console, AHeldWindowClosesOnAKeyPressedAfterItsSentence) {
  replaceImport(__imp_GetConsoleProcessList, aloneOnTheConsole);
  struct Case {
    const char* what;
    std::vector<INPUT_RECORD> before, after;
  };
  const Case cases[] = {
      {"a key pressed before the sentence", stroke('X', L'x'), {}},
      {"keys that bring no character",
       {},
       stroke(VK_MENU, 0, LEFT_ALT_PRESSED) + stroke(VK_SHIFT, 0, SHIFT_PRESSED) +
           stroke(VK_CONTROL, 0, LEFT_CTRL_PRESSED) + stroke(VK_CAPITAL, 0, CAPSLOCK_ON) +
           stroke(VK_NUMLOCK, 0, NUMLOCK_ON) + stroke(VK_SCROLL, 0, SCROLLLOCK_ON) +
           stroke(VK_LWIN, 0) + stroke(VK_RWIN, 0)},
  };
  // The caller's sentence, in Mazovia, comes out as the console's text.
  constexpr std::string_view kKeyCloses = "Naci\x9enij dowolny klawisz, aby zamkn\x86\x8d okno.";
  for (const Case& c : cases) {
    consoleClear();
    put(c.before);
    keysOnSentence = {L"Naciśnij dowolny klawisz, aby zamknąć okno.", c.after + stroke('Y', L'y')};
    eventsRead.clear();
    watched = true;
    holdOwnWindow(kKeyCloses);
    watched = false;
    ASSERT_FALSE(eventsRead.empty()) << c.what;
    const KEY_EVENT_RECORD& closing = eventsRead.back().Event.KeyEvent;
    EXPECT_EQ(closing.wVirtualKeyCode, 'Y') << c.what;
    EXPECT_TRUE(closing.bKeyDown) << c.what;
    DWORD left = 1;
    GetNumberOfConsoleInputEvents(input(), &left);
    EXPECT_EQ(left, 0u) << "the rest of the key is left for nobody";
  }
}

// Ctrl+C, or the window's close, ends the line being typed where it
// stands: it stays on the screen, and what follows (cmd's prompt) starts a
// row of its own. What the control handler does is done here from another
// thread, all but its end of the process.
TEST_F(Console, ABreakEndsTheRowOfAHalfTypedLine) {
  const SHORT y = prompt();
  type(L"pół");
  std::thread breakKey([waits = idleWaits.load()] {
    waitUntilIdle(waits);
    windows_console::pendingSignal = kBreakSignal;
    SetEvent(windows_console::wakeUp);
  });
  ShortString line;
  const LineRead r = consoleReadLine(line);
  breakKey.join();
  EXPECT_EQ(r.status, LineStatus::ReadFailed);
  EXPECT_EQ(r.io.signal, kBreakSignal);
  EXPECT_EQ(row(y), L"TY> pół");
  EXPECT_EQ(screenInfo().dwCursorPosition.X, 0);
  EXPECT_EQ(screenInfo().dwCursorPosition.Y, y + 1);
  windows_console::pendingSignal = 0;
  ResetEvent(windows_console::wakeUp);
}

TEST_F(Console, ClosingPutsColoursModesAndTitleBack) {
  consoleSetColour(Colour::LightRed);
  EXPECT_EQ(screenInfo().wAttributes, WORD((attributesAtStart & 0xF0) | 12));
  DWORD editing = 0;
  GetConsoleMode(input(), &editing);
  EXPECT_EQ(editing & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT), 0u);
  EXPECT_TRUE(succeeded(consoleClose()));
  EXPECT_EQ(screenInfo().wAttributes, attributesAtStart);
  DWORD mode = 0;
  GetConsoleMode(input(), &mode);
  EXPECT_EQ(mode, inputModeAtStart);
  wchar_t title[64] = {};
  GetConsoleTitleW(title, DWORD(std::size(title)));
  EXPECT_EQ(std::wstring(title), L"Wiersz polecenia");
}

// Reports go to standard error: standard output is the screen under test.
class ReportToStandardError : public ::testing::EmptyTestEventListener {
  void OnTestPartResult(const ::testing::TestPartResult& r) override {
    if (r.failed())
      std::fprintf(stderr, "%s:%d: %s\n", r.file_name(), r.line_number(), r.message());
  }
  void OnTestEnd(const ::testing::TestInfo& t) override {
    std::fprintf(stderr, "%s %s.%s\n", t.result()->Passed() ? "[       OK ]" : "[  FAILED  ]",
                 t.test_suite_name(), t.name());
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new ReportToStandardError);
  return RUN_ALL_TESTS();
}
