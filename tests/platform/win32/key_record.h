// Key events as the console gives them to a program, for tests that put
// them in its input or hand them to the line being typed.
#pragma once

#include <windows.h>

#include <vector>

inline INPUT_RECORD keyRecord(WORD virtualKey, wchar_t character = 0, bool down = true,
                              WORD repeat = 1, DWORD modifiers = 0) {
  INPUT_RECORD r{};
  r.EventType = KEY_EVENT;
  r.Event.KeyEvent.bKeyDown = down;
  r.Event.KeyEvent.wRepeatCount = repeat;
  r.Event.KeyEvent.wVirtualKeyCode = virtualKey;
  r.Event.KeyEvent.uChar.UnicodeChar = character;
  r.Event.KeyEvent.dwControlKeyState = modifiers;
  return r;
}

// A key pressed and let go, as a keyboard and a paste give it.
inline std::vector<INPUT_RECORD> stroke(WORD virtualKey, wchar_t character = 0,
                                        DWORD modifiers = 0) {
  return {keyRecord(virtualKey, character, true, 1, modifiers),
          keyRecord(virtualKey, character, false, 1, modifiers)};
}
