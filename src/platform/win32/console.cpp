// The console on Windows: its control events, colours and the writing out,
// and the choice between the line editor and plain reading.
//
// A console takes UTF-16 through WriteConsoleW and colours through its own
// attributes, whose numbers are the program's palette numbers; a pipe or a
// file gets bytes, written with WriteFile, each line ending in CR LF:
// UTF-8, or for a pipe the console's code page (wide_text.h says when).
// Inside the program text is Mazovia.
//
// Windows calls the control handler on a thread of its own. It only leaves
// the event for the program, whose next console operation reports it, so
// that the driver can close the log and the console gets its colours and
// modes back, all on the program's own thread.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/shared/console_system.h"
#include "platform/win32/console_parts.h"
#include "platform/win32/wide_text.h"

namespace windows_console {

Console console;
std::atomic<int> pendingSignal{0};
HANDLE wakeUp = nullptr;

namespace {

// How long the program has to end in order after a control event before
// the handler ends it: only a write that nobody takes can hold it up that
// long. Windows itself allows about five seconds after a close event.
constexpr DWORD kOrderlyEndMilliseconds = 4000;

HANDLE mainThread = nullptr;

// The window shows the program's name, not the path of its file.
void nameWindow() {
  wchar_t title[1024];
  SetLastError(0);
  const DWORD length = GetConsoleTitleW(title, DWORD(std::size(title)));
  if (length == 0 && GetLastError() != 0) return;  // no console, no window
  console.titleAtStart.assign(title, std::min<std::size_t>(length, std::size(title) - 1));
  console.titleSet = SetConsoleTitleW(L"TRELOMAT") != 0;
}

void putConsoleBack() {
  if (console.titleSet) SetConsoleTitleW(console.titleAtStart.c_str());
  if (console.colourSet) SetConsoleTextAttribute(console.screen, console.attributesAtStart);
}

BOOL WINAPI onControl(DWORD event) {
  const bool breakKey = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  int none = 0;
  pendingSignal.compare_exchange_strong(none, breakKey ? kBreakSignal : kHangUpSignal);
  SetEvent(wakeUp);
  // A read or write the program waits in is given up, where Windows can.
  if (mainThread != nullptr) CancelSynchronousIo(mainThread);
  // The program ends the process, this thread with it, once it has closed
  // the log. Should it not get there in time, the end comes from here.
  Sleep(kOrderlyEndMilliseconds);
  putConsoleBack();
  closeEditor();
  ExitProcess(breakKey ? 255 : DWORD(STATUS_CONTROL_C_EXIT));
}

void findScreen() {
  if (console.outputIsConsole) {
    console.screen = console.output;
  } else if (console.inputIsConsole) {
    console.screen = wide_text::openConsole(L"CONOUT$");
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (console.screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(console.screen, &info)) {
    console.attributesAtStart = info.wAttributes;
  } else {
    console.attributesAtStart = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  }
}

}  // namespace

bool waitFor(HANDLE ready) {
  const HANDLE handles[] = {wakeUp, ready};
  return WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1 &&
         pendingSignal.load() == 0;
}

}  // namespace windows_console

using namespace windows_console;

ConsoleKind systemConsoleOpen() {
  console.input = wide_text::standardHandle(STD_INPUT_HANDLE);
  console.output = wide_text::standardHandle(STD_OUTPUT_HANDLE);
  console.inputIsConsole = wide_text::isConsole(console.input);
  console.outputIsConsole = wide_text::isConsole(console.output);
  findScreen();
  nameWindow();
  wakeUp = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(onControl, TRUE);
  if (console.inputIsConsole) {
    openEditor();
  } else {
    openPlainInput();
  }
  return {console.inputIsConsole, console.outputIsConsole};
}

int systemPendingSignal() {
  return pendingSignal.load();
}

void systemClear(std::string&) {
  if (!console.outputIsConsole) return;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console.output, &info)) return;
  const DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputCharacterW(console.output, L' ', cells, {0, 0}, &done);
  FillConsoleOutputAttribute(console.output, console.attributesAtStart, cells, {0, 0}, &done);
  SetConsoleCursorPosition(console.output, {0, 0});
}

// The palette's numbers are the console's own attributes for the text; the
// background stays the console's.
void systemSetColour(std::string&, Colour colour) {
  if (!console.outputIsConsole) return;
  const WORD background = console.attributesAtStart & WORD(~0x0F);
  SetConsoleTextAttribute(console.output, WORD(background | static_cast<WORD>(colour)));
  console.colourSet = true;
}

// A write that nobody takes cannot be left on the way out: the control
// handler ends the process should it hang.
OutputWritten systemWriteOut(std::string_view utf8, bool) {
  const DWORD error = wide_text::writeText(console.output, utf8);
  if (pendingSignal.load() != 0) return {utf8.size(), pendingSignalResult()};
  return {utf8.size(), {int(error), 0}};
}

void systemReport(std::string_view utf8) {
  wide_text::writeText(wide_text::standardHandle(STD_ERROR_HANDLE), utf8);
}

// Lines break at the width of the screen buffer, not of the window.
int systemReportWidth() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  const HANDLE error = wide_text::standardHandle(STD_ERROR_HANDLE);
  if (!wide_text::isConsole(error) || !GetConsoleScreenBufferInfo(error, &info)) return 0;
  return info.dwSize.X;
}

void systemConsoleRestore(std::string&) {
  putConsoleBack();
  if (console.inputIsConsole) closeEditor();
}
