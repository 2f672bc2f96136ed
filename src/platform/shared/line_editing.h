// The line being typed, for a console that has no line editor of its own
// (the Windows console, the web page): what each key does to the line,
// without a screen. The console shows the line after every key and rings the
// bell when a key is refused.
//
// The line holds Mazovia bytes, one a character, at most 126 of them; a
// character that Mazovia has no code for, or a control character, is
// refused, and so is every character past the limit. A combining mark
// joins the letter before the cursor where the two are one letter of the
// code page written decomposed (mazovia.h), as some systems paste "ę" as
// "e" and U+0328, even in a full line; right after a character refused, it
// is refused too, as it belongs to that one. Up and Down bring back
// the lines of this conversation, as the terminal's line editor does: the
// line being typed is kept aside while the user looks back, and Down past
// the newest line brings it back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

struct EditedLine {
  std::string text;  // Mazovia bytes
  std::size_t cursor = 0;
  std::vector<std::string> history;  // the lines sent, oldest first
  std::size_t shown = 0;             // the history entry shown; history.size(): the new line
  std::string aside;                 // the new line, while the user looks back
  bool refusedLast = false;          // the last key was a character refused
};

// The editing keys of every console: each console turns its own keys into
// these (the page's keys.js and page_keys.h, the Windows console's table in
// key_events.cpp; readline and libedit have their own commands). A new key
// is one here, its case in applyKey, and a row for each console. Clear
// empties the line, as Esc does in the Windows console's own editor.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, Up, Down, Clear };

// Empties the line for the next prompt; the history stays.
void startLine(EditedLine& line);

// Inserts a typed character at the cursor. False when it is refused.
bool insertCharacter(EditedLine& line, char32_t codePoint);

// Inserts pasted text at the cursor as one line: each line break in it
// (CR LF, CR or LF) and each tab becomes one space, then the characters go
// in one by one, as typed, until the line is full. Any other control
// character, and every character past the limit, is refused. Returns the
// number of characters refused, for one bell for the whole paste. Give the
// whole paste in one call: a CR LF split between two calls is two spaces.
std::size_t insertText(EditedLine& line, std::u32string_view text);

// The rule of a paste for a console that inserts it itself (a terminal's
// line editor): fed the pasted characters one by one, gives each one to
// insert, a space for a line break or a tab, or 0 for the LF of a CR LF,
// already given as its space.
struct PastedLine {
  bool afterCarriageReturn = false;
};
char32_t pastedCharacter(PastedLine& paste, char32_t c);

// Moves the cursor, deletes or brings back a line. False when the key had
// nothing to do (the cursor at the start for Backspace, no older line).
bool applyKey(EditedLine& line, EditKey key);

// Enter: the line as sent, remembered for Up unless it is empty or the same
// as the newest line remembered.
std::string_view finishLine(EditedLine& line);
