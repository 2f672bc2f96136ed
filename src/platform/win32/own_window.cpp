// A console window of the program's own, as Explorer opens one for a
// double click, closes the moment the program ends. A program that shares
// its console with a shell (cmd, PowerShell, the shell of Windows
// Terminal) leaves the window to the shell: Windows counts the processes
// attached to a console, and the program alone means the window is its own.
#include <windows.h>

#include "platform/process.h"
#include "platform/win32/wide_text.h"

namespace {

HANDLE stopWaiting = nullptr;

// Ctrl+C, Ctrl+Break and the window's own close button end the wait at
// once, before any other handler of the program's is asked.
BOOL WINAPI onControlWhileHeld(DWORD) {
  SetEvent(stopWaiting);
  return TRUE;
}

// The window is the program's alone, and shows what the program wrote
// there: a program whose output all goes elsewhere (a task run with its
// streams in files) has nothing on the window to keep, and nobody to
// press a key.
bool windowIsOwn() {
  DWORD processes[2];
  if (GetConsoleProcessList(processes, 2) != 1) return false;
  return wide_text::isConsole(wide_text::standardHandle(STD_OUTPUT_HANDLE)) ||
         wide_text::isConsole(wide_text::standardHandle(STD_ERROR_HANDLE));
}

// Shift, Ctrl, Alt and the lock keys alone close nothing, nor does a key
// let go: the key that closes is one pressed after the sentence appeared.
bool closesWindow(const INPUT_RECORD& r) {
  if (r.EventType != KEY_EVENT || !r.Event.KeyEvent.bKeyDown) return false;
  switch (r.Event.KeyEvent.wVirtualKeyCode) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
      return false;
    default:
      return true;
  }
}

void say(HANDLE screen, std::string_view keyCloses) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::wstring text = L"\n";
  if (GetConsoleScreenBufferInfo(screen, &info) && info.dwCursorPosition.X != 0) text += L"\n";
  wide_text::appendMazovia(text, keyCloses);
  wide_text::writeConsole(screen, text);
}

void waitForKey(HANDLE keys) {
  const HANDLE handles[] = {stopWaiting, keys};
  while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
    INPUT_RECORD r{};
    DWORD got = 0;
    if (!ReadConsoleInputW(keys, &r, 1, &got) || got == 0 || closesWindow(r)) return;
  }
}

}  // namespace

bool hasOwnWindow() {
  return windowIsOwn();
}

void holdOwnWindow(std::string_view keyCloses) {
  if (!windowIsOwn()) return;
  const HANDLE keys = wide_text::openConsole(L"CONIN$");
  const HANDLE screen = wide_text::openConsole(L"CONOUT$");
  if (keys == INVALID_HANDLE_VALUE || screen == INVALID_HANDLE_VALUE) return;
  stopWaiting = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(onControlWhileHeld, TRUE);
  DWORD modeAtStart = 0;
  GetConsoleMode(keys, &modeAtStart);
  // Keys one at a time, unseen; Ctrl+C still goes to the handler.
  SetConsoleMode(keys, ENABLE_PROCESSED_INPUT);
  // Keys typed before the sentence was there are not the answer to it.
  FlushConsoleInputBuffer(keys);
  // The window goes with the program: its title need not come back.
  SetConsoleTitleW(L"TRELOMAT");
  say(screen, keyCloses);
  waitForKey(keys);
  // The rest of the key (its release) is not left for anyone after.
  FlushConsoleInputBuffer(keys);
  SetConsoleMode(keys, modeAtStart);
}
