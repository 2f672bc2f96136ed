// The console's key events as the line being typed takes them: the keys
// that bring no character, held keys, Alt and the numeric pad, the keys
// that are ignored or clear the line, Enter, and a paste.
#include "platform/win32/key_events.h"

#include <gtest/gtest.h>

#include "win32/key_record.h"

#include <string>
#include <vector>

namespace {

// Text as the console gives it when it is typed or pasted: a stroke for
// each character, a line break as Enter.
std::vector<INPUT_RECORD> text(std::wstring_view characters) {
  std::vector<INPUT_RECORD> events;
  for (const wchar_t c : characters) {
    // Characters other than breaks and tabs get key 0, so they must be recognised by the character
    // alone. CR and LF each become a stroke of Enter, so a CR LF pair arrives as two.
    const WORD key = c == L'\r' || c == L'\n' ? WORD(VK_RETURN) : c == L'\t' ? WORD(VK_TAB) : 0;
    for (const INPUT_RECORD& r : stroke(key, c)) events.push_back(r);
  }
  return events;
}

// The left operand is taken by value, so a chain of additions leaves the named vectors unchanged.
std::vector<INPUT_RECORD> operator+(std::vector<INPUT_RECORD> a,
                                    const std::vector<INPUT_RECORD>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Keeps the line and the key state together, so successive calls of take act as batches of one
// typing. The line is started before any event reaches it.
struct Typing {
  EditedLine line;
  KeyEvents state;

  Typing() { startLine(line); }
  KeysTaken take(const std::vector<INPUT_RECORD>& events) {
    return takeKeyEvents(line, state, events);
  }
};

TEST(KeyEvents, KeysThatBringNoCharacterAreNeitherTypedNorRefused) {
  struct Case {
    const char* name;
    std::vector<INPUT_RECORD> events;
  };
  // AltGr is Ctrl and the right Alt together, each without a character.
  const Case cases[] = {
      {"Shift", stroke(VK_SHIFT, 0, SHIFT_PRESSED)},
      {"Ctrl", stroke(VK_CONTROL, 0, LEFT_CTRL_PRESSED)},
      {"AltGr", stroke(VK_CONTROL, 0, LEFT_CTRL_PRESSED | RIGHT_ALT_PRESSED) +
                    stroke(VK_MENU, 0, LEFT_CTRL_PRESSED | RIGHT_ALT_PRESSED)},
      {"F1", stroke(VK_F1)},
      {"F12", stroke(VK_F12)},
      {"Caps Lock", stroke(VK_CAPITAL, 0, CAPSLOCK_ON)},
      {"the Windows key", stroke(VK_LWIN)},
      {"a key let go", {keyRecord('A', L'a', false)}},
  };
  // Each case gets its own Typing, so nothing held over from one key can affect the next.
  for (const Case& c : cases) {
    Typing t;
    const KeysTaken taken = t.take(c.events);
    EXPECT_FALSE(taken.refused) << c.name;
    EXPECT_FALSE(taken.entered) << c.name;
    EXPECT_EQ(t.line.text, "") << c.name;
  }
}

TEST(KeyEvents, AltGrTypesAPolishLetter) {
  Typing t;
  const DWORD altGr = LEFT_CTRL_PRESSED | RIGHT_ALT_PRESSED;
  // The letter's events have Ctrl set, as a Ctrl shortcut would, but they carry ł as their
  // character, which must be typed and not refused.
  const KeysTaken taken =
      t.take({keyRecord(VK_CONTROL, 0, true, 1, altGr), keyRecord(VK_MENU, 0, true, 1, altGr),
              keyRecord('L', L'ł', true, 1, altGr), keyRecord('L', L'ł', false, 1, altGr),
              keyRecord(VK_MENU, 0, false, 1, altGr), keyRecord(VK_CONTROL, 0, false)});
  EXPECT_FALSE(taken.refused);
  // The line holds Mazovia bytes, not UTF-8, so ł is the single byte 92.
  EXPECT_EQ(t.line.text, "\x92");
}

TEST(KeyEvents, AHeldKeyRepeatsAsOftenAsTheConsoleCounts) {
  Typing t;
  t.take({keyRecord('A', L'a', true, 5), keyRecord('B', L'b', true, 1)});
  EXPECT_EQ(t.line.text, "aaaaab");
  // Two steps left take the cursor from 6 to 4, before the last a. Two backspaces then remove the
  // a's at 3 and 2, leaving aaab with the cursor at 2.
  t.take({keyRecord(VK_LEFT, 0, true, 2), keyRecord(VK_BACK, L'\b', true, 2)});
  EXPECT_EQ(t.line.text, "aaab");
  EXPECT_EQ(t.line.cursor, 2u);
}

TEST(KeyEvents, ACharacterMadeWithAltAndTheNumericPadComesWithAltLetGo) {
  // Alt+0179 (ł in the ANSI code page of central Europe): the digits bring
  // nothing, the release of Alt brings the letter.
  Typing t;
  std::vector<INPUT_RECORD> events = {keyRecord(VK_MENU, 0, true, 1, LEFT_ALT_PRESSED)};
  for (const int digit : {VK_NUMPAD0, VK_NUMPAD1, VK_NUMPAD7, VK_NUMPAD9}) {
    events = events + stroke(WORD(digit), 0, LEFT_ALT_PRESSED);
  }
  // Here the character comes with a key-up event, so releases cannot all be passed over, although
  // the release of an ordinary key types nothing.
  events.push_back(keyRecord(VK_MENU, L'ł', false));
  const KeysTaken taken = t.take(events);
  EXPECT_FALSE(taken.refused);
  EXPECT_EQ(t.line.text, "\x92");
}

TEST(KeyEvents, CtrlDAndCtrlZAreIgnoredAndOtherControlsRefused) {
  Typing t;
  // The control keys stand between two typed letters: ab shows that they neither add a character
  // nor stop what follows.
  const KeysTaken ignored = t.take(text(L"a") + stroke('D', 0x04, LEFT_CTRL_PRESSED) +
                                   stroke('Z', 0x1A, LEFT_CTRL_PRESSED) + text(L"b"));
  EXPECT_FALSE(ignored.refused);
  EXPECT_EQ(t.line.text, "ab");
  EXPECT_TRUE(t.take(stroke('A', 0x01, LEFT_CTRL_PRESSED)).refused);
  EXPECT_TRUE(t.take(stroke(VK_TAB, L'\t')).refused) << "a tab typed is no character of a line";
  EXPECT_EQ(t.line.text, "ab");
}

TEST(KeyEvents, EscClearsTheLineWithoutARefusal) {
  Typing t;
  // The step left puts the cursor inside the text, so Esc has to clear what lies on both sides of
  // it.
  t.take(text(L"zażółć") + stroke(VK_LEFT));
  const KeysTaken taken = t.take(stroke(VK_ESCAPE, 0x1B) + text(L"x"));
  EXPECT_FALSE(taken.refused);
  EXPECT_EQ(t.line.text, "x");
  EXPECT_FALSE(t.take(stroke(VK_ESCAPE, 0x1B)).refused) << "an empty line cleared";
}

TEST(KeyEvents, EnterSendsTheLineAndLeavesTheKeysAfterIt) {
  Typing t;
  const std::vector<INPUT_RECORD> events = text(L"ab") + stroke(VK_RETURN, L'\r') + stroke(VK_UP);
  const KeysTaken taken = t.take(events);
  EXPECT_TRUE(taken.entered);
  EXPECT_EQ(t.line.text, "ab");
  // Two events each for a and b, and the press of Enter, make 5. Enter's own release is among
  // those left over.
  EXPECT_EQ(taken.used, 5u) << "the keys after Enter are the next line's";
}

TEST(KeyEvents, APasteOfSeveralLinesIsOneLineWithSpaces) {
  struct Case {
    const wchar_t* pasted;
    const char* line;
  };
  // In each case a break has another character after it in the same batch, unlike the test above,
  // where only an arrow key follows Enter. CR LF becomes one space, not two, a final break becomes
  // a space as well, and a tab inside a paste is a space although a typed one is refused.
  for (const Case c : {Case{L"jeden\r\ndwa", "jeden dwa"}, Case{L"jeden\rdwa\r", "jeden dwa "},
                       Case{L"a\tb\r\nc\r\n", "a b c "}, Case{L"\r\n", " "}}) {
    Typing t;
    const KeysTaken taken = t.take(text(c.pasted));
    EXPECT_FALSE(taken.entered) << c.line;
    EXPECT_FALSE(taken.refused) << c.line;
    EXPECT_EQ(t.line.text, c.line);
  }
}

TEST(KeyEvents, APastePastTheLimitIsCutThere) {
  Typing t;
  const std::wstring pasted = std::wstring(100, L'ż') + L"\r\n" + std::wstring(100, L'x');
  const KeysTaken taken = t.take(text(pasted));
  EXPECT_TRUE(taken.refused);
  EXPECT_FALSE(taken.entered);
  // 100 letters, one space for CR LF and 25 more letters fill the line at 126 characters; the
  // other 75 are dropped, which is what the refusal reports. Each ż counts once, as the Mazovia
  // byte A7.
  EXPECT_EQ(t.line.text, std::string(100, '\xa7') + " " + std::string(25, 'x'));
}

TEST(KeyEvents, CharactersBeyondTheBasicPlaneComeInTwoHalves) {
  Typing t;
  // wchar_t has 16 bits on Windows, so text() makes two strokes of this character, D83D and DE00.
  // The a before them is still typed.
  EXPECT_TRUE(t.take(text(L"a\U0001F600")).refused) << "no Mazovia code";
  EXPECT_FALSE(t.take(text(L"b")).refused) << "the halves leave nothing behind";
  EXPECT_TRUE(t.take(text(L"\xDE00")).refused) << "a second half alone";
  EXPECT_EQ(t.line.text, "ab");
}

}  // namespace
