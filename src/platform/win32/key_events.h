// What the console's key events do to the line being typed, without the
// console: the line editor reads a batch of events, gives it here, and then
// draws the line and rings the bell once if a key was refused.
//
// Keys bring their characters as the console reports them: a held key
// repeats (wRepeatCount), a character made with Alt and the numeric pad
// comes with the release of Alt, AltGr and the other keys that make no
// character of their own (Shift, Ctrl, the function keys) do nothing.
// Esc clears the line, as in the console's own editor. Ctrl+D and Ctrl+Z,
// the end-of-file keys elsewhere, are ignored; any other control character
// is refused.
//
// A paste comes as a batch of key events, one for each character, with no
// mark of its own: a batch in which characters follow a line break is
// taken for one, since no one types on after Enter before the program has
// read the line. Its line breaks and tabs become spaces, as every console
// pastes, instead of sending the line at the first of them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

#include "platform/shared/line_editing.h"

struct KeyEvents {
  wchar_t highSurrogate = 0;  // the first half of a character, until its second comes
};

struct KeysTaken {
  bool entered = false;  // Enter sent the line
  std::size_t used = 0;  // the events taken: those after Enter are the next line's
  bool refused = false;  // a key was refused
};

KeysTaken takeKeyEvents(EditedLine& line, KeyEvents& state, std::span<const INPUT_RECORD> events);
