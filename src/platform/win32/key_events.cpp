#include "platform/win32/key_events.h"

#include <algorithm>

namespace {

struct EditingKey {
  WORD virtualKey;
  EditKey key;
};
constexpr EditingKey kEditingKeys[] = {
    {VK_LEFT, EditKey::Left}, {VK_RIGHT, EditKey::Right},    {VK_HOME, EditKey::Home},
    {VK_END, EditKey::End},   {VK_BACK, EditKey::Backspace}, {VK_DELETE, EditKey::Delete},
    {VK_UP, EditKey::Up},     {VK_DOWN, EditKey::Down},      {VK_ESCAPE, EditKey::Clear},
};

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
    if (k.wVirtualKeyCode == e.virtualKey) return {Kind::Edit, e.key, 0, times};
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
