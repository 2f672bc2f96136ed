#include "platform/win32/key_events.h"

#include <algorithm>

namespace {

// Which of Ctrl and Alt a key of the table is pressed with: with any (as the
// arrows are, Ctrl or not), or with Ctrl alone (a Ctrl+letter key, say
// {'K', Held::Ctrl, ...}).
enum class Held { Any, Ctrl };

struct EditingKey {
  WORD virtualKey;
  Held held;
  EditKey key;
};
constexpr EditingKey kEditingKeys[] = {
    {VK_LEFT, Held::Any, EditKey::Left},      {VK_RIGHT, Held::Any, EditKey::Right},
    {VK_HOME, Held::Any, EditKey::Home},      {VK_END, Held::Any, EditKey::End},
    {VK_BACK, Held::Any, EditKey::Backspace}, {VK_DELETE, Held::Any, EditKey::Delete},
    {VK_UP, Held::Any, EditKey::Up},          {VK_DOWN, Held::Any, EditKey::Down},
    {VK_ESCAPE, Held::Any, EditKey::Clear},
};

bool heldAsListed(const KEY_EVENT_RECORD& k, Held held) {
  constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;
  constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
  const DWORD state = k.dwControlKeyState;
  return held == Held::Any || ((state & kCtrl) != 0 && (state & kAlt) == 0);
}

// The end-of-file keys of other consoles, which this one ignores.
constexpr wchar_t kCtrlD = 0x04;
constexpr wchar_t kCtrlZ = 0x1A;

enum class Kind { Nothing, Edit, Enter, Character };

struct Key {
  Kind kind = Kind::Nothing;
  EditKey edit = EditKey::Left;
  wchar_t character = 0;
  WORD times = 0;  // a held key repeats
};

Key keyOf(const KEY_EVENT_RECORD& k) {
  if (!k.bKeyDown) {
    // A character made on the numeric pad with Alt held comes with the
    // release of Alt.
    if (k.wVirtualKeyCode == VK_MENU && k.uChar.UnicodeChar != 0) {
      return {Kind::Character, EditKey::Left, k.uChar.UnicodeChar, 1};
    }
    return {};
  }
  const WORD times = std::max<WORD>(k.wRepeatCount, 1);
  if (k.wVirtualKeyCode == VK_RETURN) {
    // Ctrl+Enter brings a line feed, Enter a carriage return.
    const wchar_t lineBreak = k.uChar.UnicodeChar == L'\n' ? L'\n' : L'\r';
    return {Kind::Enter, EditKey::Left, lineBreak, times};
  }
  for (const EditingKey& e : kEditingKeys) {
    if (k.wVirtualKeyCode == e.virtualKey && heldAsListed(k, e.held)) {
      return {Kind::Edit, e.key, 0, times};
    }
  }
  // Shift, Ctrl, AltGr, the function keys and the like bring no character.
  if (k.uChar.UnicodeChar == 0) return {};
  return {Kind::Character, EditKey::Left, k.uChar.UnicodeChar, times};
}

bool bringsCharacter(const Key& key) {
  return key.kind == Kind::Character || key.kind == Kind::Enter;
}

bool isLineBreak(const Key& key) {
  return bringsCharacter(key) && (key.character == L'\r' || key.character == L'\n');
}

bool isPaste(std::span<const INPUT_RECORD> events) {
  bool afterLineBreak = false;
  for (const INPUT_RECORD& r : events) {
    if (r.EventType != KEY_EVENT) continue;
    const Key key = keyOf(r.Event.KeyEvent);
    if (afterLineBreak && bringsCharacter(key)) return true;
    afterLineBreak = afterLineBreak || isLineBreak(key);
  }
  return false;
}

// One UTF-16 unit into the line: a character beyond the Basic Multilingual
// Plane comes in two. In a paste, line breaks and tabs go in as spaces.
bool typeUnit(EditedLine& line, KeyEvents& state, wchar_t unit, PastedLine* paste) {
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    state.highSurrogate = unit;
    return true;
  }
  char32_t c = unit;
  if (unit >= 0xDC00 && unit <= 0xDFFF) {
    if (state.highSurrogate == 0) return false;
    c = 0x10000 + ((char32_t(state.highSurrogate) - 0xD800) << 10) + (unit - 0xDC00);
  }
  state.highSurrogate = 0;
  if (paste == nullptr) {
    return c == kCtrlD || c == kCtrlZ || insertCharacter(line, c);
  }
  c = pastedCharacter(*paste, c);
  return c == 0 || insertCharacter(line, c);
}

}  // namespace

KeysTaken takeKeyEvents(EditedLine& line, KeyEvents& state, std::span<const INPUT_RECORD> events) {
  KeysTaken taken;
  PastedLine pasted;
  PastedLine* const paste = isPaste(events) ? &pasted : nullptr;
  while (taken.used < events.size()) {
    const INPUT_RECORD& r = events[taken.used++];
    if (r.EventType != KEY_EVENT) continue;
    const Key key = keyOf(r.Event.KeyEvent);
    if (key.kind == Kind::Enter && paste == nullptr) {
      taken.entered = true;
      break;
    }
    for (WORD i = 0; i < key.times; ++i) {
      const bool done = key.kind == Kind::Edit ? applyKey(line, key.edit)
                                               : typeUnit(line, state, key.character, paste);
      taken.refused = taken.refused || !done;
    }
  }
  return taken;
}
