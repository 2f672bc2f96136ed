// The console on Windows: its control events, output and colours, and the
// choice between the line editor and plain reading.
//
// A console takes UTF-16 through WriteConsoleW and colours through its own
// attributes, whose numbers are the program's palette numbers; a pipe or a
// file gets UTF-8 bytes, as on POSIX, written with WriteFile and so never
// turned into text-mode line ends. Inside the program text is Mazovia.
//
// Windows calls the control handler on a thread of its own. It only leaves
// the event for the program, whose next console operation reports it, so
// that the driver can close the log and the console gets its colours and
// modes back, all on the program's own thread.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/win32/console_parts.h"
#include "platform/win32/wide_text.h"
#include "text/utf8.h"

namespace windows_console {

Console console;
std::atomic<int> pendingSignal{0};
HANDLE wakeUp = nullptr;

namespace {

// Piped output goes out in pieces of about this size.
constexpr std::size_t kOutputGathered = 1 << 16;
// How long the program has to end in order after a control event before
// the handler ends it: only a write that nobody takes can hold it up that
// long. Windows itself allows about five seconds after a close event.
constexpr DWORD kOrderlyEndMilliseconds = 4000;

HANDLE mainThread = nullptr;

void putColoursBack() {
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
  putColoursBack();
  closeEditor();
  ExitProcess(breakKey ? 255 : DWORD(STATUS_CONTROL_C_EXIT));
}

void findScreen() {
  if (console.outputIsConsole) {
    console.screen = console.output;
  } else if (console.inputIsConsole) {
    console.screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (console.screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(console.screen, &info)) {
    console.attributesAtStart = info.wAttributes;
  } else {
    console.attributesAtStart = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  }
}

IoResult emit() {
  if (console.out.size() >= kOutputGathered) return flushOutput();
  return {};
}

IoResult show(std::string_view mazovia, bool lineEnd) {
  if (pendingSignal.load() != 0) return pendingSignalResult();
  if (console.outputIsConsole) {
    std::wstring text;
    wide_text::appendMazovia(text, mazovia);
    if (lineEnd) text += L'\n';
    return {int(wide_text::writeConsole(console.output, text)), 0};
  }
  utf8::appendAsUtf8(console.out, mazovia);
  if (lineEnd) console.out += '\n';
  return emit();
}

}  // namespace

bool waitFor(HANDLE ready) {
  const HANDLE handles[] = {wakeUp, ready};
  return WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1 &&
         pendingSignal.load() == 0;
}

IoResult flushOutput() {
  const DWORD error = wide_text::writeBytes(console.output, console.out);
  console.out.clear();
  if (pendingSignal.load() != 0) return pendingSignalResult();
  return {int(error), 0};
}

LineRead inputEnded() {
  const IoResult r = show("", true);  // finish the prompt's screen line
  if (!succeeded(r)) return {LineStatus::ShowFailed, r};
  return {LineStatus::EndOfInput, {}};
}

}  // namespace windows_console

using namespace windows_console;

void consoleOpen() {
  console.input = wide_text::standardHandle(STD_INPUT_HANDLE);
  console.output = wide_text::standardHandle(STD_OUTPUT_HANDLE);
  console.inputIsConsole = wide_text::isConsole(console.input);
  console.outputIsConsole = wide_text::isConsole(console.output);
  findScreen();
  wakeUp = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(onControl, TRUE);
  if (console.inputIsConsole) {
    openEditor();
  } else {
    openPlainInput();
  }
}

void consoleClear() {
  if (!console.outputIsConsole) return;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console.output, &info)) return;
  const DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputCharacterW(console.output, L' ', cells, {0, 0}, &done);
  FillConsoleOutputAttribute(console.output, console.attributesAtStart, cells, {0, 0}, &done);
  SetConsoleCursorPosition(console.output, {0, 0});
}

void consoleSetColour(int paletteColour) {
  if (!console.outputIsConsole) return;
  const WORD background = console.attributesAtStart & WORD(~0x0F);
  SetConsoleTextAttribute(console.output, WORD(background | (paletteColour & 0x0F)));
  console.colourSet = true;
}

IoResult consoleWrite(std::string_view mazovia) {
  return show(mazovia, false);
}

IoResult consoleWriteLine(std::string_view mazovia) {
  return show(mazovia, true);
}

LineRead consoleReadLine(ShortString& line) {
  clear(line);
  if (pendingSignal.load() != 0) return {LineStatus::ReadFailed, pendingSignalResult()};
  const IoResult flushed = flushOutput();  // the prompt is out before the program waits
  if (!succeeded(flushed)) return {LineStatus::ShowFailed, flushed};
  return console.inputIsConsole ? readWithEditor(line) : readPlain(line);
}

// At the console the answer is always no, as at a POSIX terminal. Plain
// input has a line when its end is in the buffer, or the input has ended.
bool consoleInputPending() {
  return !console.inputIsConsole && plainLinePending();
}

void consoleReport(std::string_view mazovia) {
  const HANDLE error = wide_text::standardHandle(STD_ERROR_HANDLE);
  if (wide_text::isConsole(error)) {
    std::wstring text;
    wide_text::appendMazovia(text, mazovia);
    wide_text::writeConsole(error, text + L"\n");
    return;
  }
  std::string text;
  utf8::appendAsUtf8(text, mazovia);
  wide_text::writeBytes(error, text + "\n");
}

IoResult consoleClose() {
  if (console.closed) return {};
  console.closed = true;
  putColoursBack();
  if (console.inputIsConsole) closeEditor();
  return flushOutput();
}
