// The line editor of the consoles that have none of their own: the limit,
// the refused characters, the keys and the history.
#include "platform/shared/line_editing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u32string repeated(char32_t c, std::size_t n) {
  return std::u32string(n, c);
}

// Builds a line as a paste into an empty one, leaving the cursor at its end. The count of refused
// characters is dropped, so tests that need it call insertText themselves.
EditedLine typed(std::u32string_view text) {
  EditedLine line;
  startLine(line);
  insertText(line, text);
  return line;
}

TEST(LineEditing, TakesAt126CharactersAndRefusesTheNext) {
  struct Case {
    const char* name;
    char32_t letter;
    // The single byte the letter takes in the line. The limit counts these, so ż, two bytes in
    // UTF-8, fills no more room than a.
    char mazovia;
  };
  for (const Case c : {Case{"ASCII", U'a', 'a'}, Case{"Polish", U'ż', '\xa7'}}) {
    EditedLine line = typed(repeated(c.letter, 125));
    EXPECT_TRUE(insertCharacter(line, c.letter)) << c.name;
    EXPECT_FALSE(insertCharacter(line, c.letter)) << c.name;
    EXPECT_EQ(line.text, std::string(126, c.mazovia)) << c.name;
    EXPECT_EQ(line.cursor, 126u) << c.name;
  }
}

// A refused insertion must not push the last character out of a full line. Deleting one leaves
// 125, and then the b goes in at the cursor.
TEST(LineEditing, AFullLineRefusesInsertionInTheMiddleToo) {
  EditedLine line = typed(repeated(U'a', 126));
  applyKey(line, EditKey::Home);
  EXPECT_FALSE(insertCharacter(line, U'b'));
  EXPECT_EQ(line.text, std::string(126, 'a'));
  applyKey(line, EditKey::Delete);
  EXPECT_TRUE(insertCharacter(line, U'b'));
  EXPECT_EQ(line.text, "b" + std::string(125, 'a'));
}

TEST(LineEditing, RefusesWhatMazoviaCannotHoldAndControls) {
  EditedLine line;
  startLine(line);
  // The length of 8 is given because the text contains a null character, at which a view made from
  // the pointer alone would end.
  for (const char32_t c : std::u32string_view(U"€\0\r\n\t\x1b\x7f\U0001F600", 8)) {
    EXPECT_FALSE(insertCharacter(line, c)) << int(c);
  }
  EXPECT_TRUE(insertCharacter(line, U'Ł'));
  EXPECT_EQ(line.text, "\x9c");
}

// A letter typed or pasted decomposed, a base letter and a combining mark,
// is the one letter, also in a full line; a mark that makes no letter of
// the code page with the one before it is refused as before.
TEST(LineEditing, DecomposedLettersAreComposed) {
  struct Case {
    const char32_t* pasted;
    std::string line;
    // Characters that did not go into the line. A mark that joins its letter is not counted,
    // although it adds no character of its own. In the last case, the mark after the refused €
    // must not reach back and turn the e into ę.
    std::size_t refused;
  };
  const Case cases[] = {
      {U"Jak sie\u0328 masz?", "Jak si\x91 masz?", 0},
      {U"Z\u0307o\u0301\u0142c\u0301", "\xA1\xA2\x92\x8D", 0},  // Żółć; ł has no such form
      {U"x\u0328", "x", 1},
      {U"\u0301a", "a", 1},
      {U"e\u0328\u0328", "\x91", 1},
      {U"e\u20AC\u0328", "e", 2},  // the mark belongs to the € refused
  };
  for (const Case& c : cases) {
    EditedLine line;
    startLine(line);
    EXPECT_EQ(insertText(line, c.pasted), c.refused) << c.line;
    EXPECT_EQ(line.text, c.line);
    EXPECT_EQ(line.cursor, c.line.size());
  }
  EditedLine full = typed(repeated(U'x', 125) + U"z");
  // The line already holds 126 characters, but the mark replaces z with ż and needs no room, so it
  // is accepted.
  EXPECT_TRUE(insertCharacter(full, U'\u0307'));
  EXPECT_EQ(full.text, std::string(125, 'x') + "\xA7");
  // Typed after a move, the mark joins the letter before the cursor.
  EditedLine moved = typed(U"oko");
  applyKey(moved, EditKey::Left);
  applyKey(moved, EditKey::Left);
  // The cursor stands after the first o, which becomes ó; the o at the end stays as it was.
  EXPECT_TRUE(insertCharacter(moved, U'\u0301'));
  EXPECT_EQ(moved.text, "\xA2ko");
}

TEST(LineEditing, PasteIsCutAtTheLimitAndCountsWhatItRefused) {
  EditedLine line = typed(repeated(U'x', 120));
  // The literal is split because a hex escape takes in every hex digit after it, and the c, d, e
  // and f that follow would become part of \x01. Refused characters use no room: ab and cdef fill
  // the 6 places left.
  EXPECT_EQ(insertText(line,
                       U"ab€\x01"
                       U"cdefghij"),
            2u + 4u);  // € and ^A, then "ghij"
  EXPECT_EQ(line.text, std::string(120, 'x') + "abcdef");
}

TEST(LineEditing, EachLineBreakOrTabOfAPasteIsOneSpace) {
  struct Case {
    const char32_t* pasted;
    const char* line;
  };
  // A carriage return followed by a line feed counts as one break, but the reverse order counts as
  // two. So "\r\r\n" gives two spaces: one for the lone return and one for the pair.
  for (const Case c :
       {Case{U"jeden\r\ndwa", "jeden dwa"}, Case{U"jeden\ndwa", "jeden dwa"},
        Case{U"jeden\rdwa", "jeden dwa"}, Case{U"a\tb", "a b"}, Case{U"a\r\n\r\nb", "a  b"},
        Case{U"a\n\rb", "a  b"}, Case{U"a\r\r\nb", "a  b"}, Case{U"\r\n", " "}}) {
    EXPECT_EQ(typed(c.pasted).text, c.line);
  }
}

TEST(LineEditing, TheSpacesOfAPasteCountTowardsTheLimit) {
  EditedLine line = typed(repeated(U'x', 124));
  // The a and the space for the line break fill places 125 and 126.
  EXPECT_EQ(insertText(line, U"a\r\nb\tc"), 3u);  // past the limit: "b", the tab's space, "c"
  EXPECT_EQ(line.text, std::string(124, 'x') + "a ");
}

TEST(LineEditing, KeysMoveTheCursorAndDelete) {
  EditedLine line = typed(U"abcd");
  // A key that has nothing to act on returns false: here the cursor is at the end, and further
  // down at the start.
  EXPECT_FALSE(applyKey(line, EditKey::Right));
  EXPECT_FALSE(applyKey(line, EditKey::Delete));
  applyKey(line, EditKey::Left);
  applyKey(line, EditKey::Backspace);  // the c
  EXPECT_EQ(line.text, "abd");
  EXPECT_EQ(line.cursor, 2u);
  applyKey(line, EditKey::Home);
  EXPECT_FALSE(applyKey(line, EditKey::Left));
  EXPECT_FALSE(applyKey(line, EditKey::Backspace));
  applyKey(line, EditKey::Delete);  // the a
  insertCharacter(line, U'ą');
  // Written in two parts, since the b and d would otherwise be read as digits of the hex escape.
  EXPECT_EQ(line.text, std::string("\x86") + "bd");
  applyKey(line, EditKey::End);
  insertCharacter(line, U'!');
  EXPECT_EQ(line.text, std::string("\x86") + "bd!");
}

TEST(LineEditing, ClearEmptiesTheLineWhereverTheCursorIs) {
  EditedLine line = typed(U"zażółć");
  // With the cursor before the last letter there is text on both sides of it, and both must go.
  applyKey(line, EditKey::Left);
  EXPECT_TRUE(applyKey(line, EditKey::Clear));
  EXPECT_EQ(line.text, "");
  EXPECT_EQ(line.cursor, 0u);
  EXPECT_TRUE(applyKey(line, EditKey::Clear)) << "an empty line is no refusal";
  insertCharacter(line, U'a');
  EXPECT_EQ(line.text, "a");
}

TEST(LineEditing, UpAndDownBringBackTheLinesSentAndTheLineBeingTyped) {
  EditedLine line;
  // The history lives in the EditedLine and startLine keeps it, so one object has to serve for all
  // the lines sent.
  for (const char32_t* sent : {U"pierwszy", U"", U"drugi", U"drugi"}) {
    startLine(line);
    insertText(line, sent);
    finishLine(line);
  }
  EXPECT_EQ(line.history, (std::vector<std::string>{"pierwszy", "drugi"}))
      << "empty lines and repeats are not remembered";
  startLine(line);
  // This unsent text must survive the walk through the history: two steps up and two down bring it
  // back.
  insertText(line, U"trz");
  EXPECT_TRUE(applyKey(line, EditKey::Up));
  EXPECT_EQ(line.text, "drugi");
  EXPECT_EQ(line.cursor, 5u);
  EXPECT_TRUE(applyKey(line, EditKey::Up));
  EXPECT_EQ(line.text, "pierwszy");
  EXPECT_FALSE(applyKey(line, EditKey::Up));
  EXPECT_TRUE(applyKey(line, EditKey::Down));
  EXPECT_TRUE(applyKey(line, EditKey::Down));
  EXPECT_EQ(line.text, "trz");
  EXPECT_FALSE(applyKey(line, EditKey::Down));
}

TEST(LineEditing, ALineBroughtBackAndSentIsRememberedAgainOnlyWhenNotTheNewest) {
  EditedLine line;
  for (const char32_t* sent : {U"raz", U"dwa"}) {
    startLine(line);
    insertText(line, sent);
    finishLine(line);
  }
  startLine(line);
  applyKey(line, EditKey::Up);
  applyKey(line, EditKey::Up);
  // The line sent is compared with the newest entry alone. That is "dwa", so "raz" is added again
  // although it already stands first.
  EXPECT_EQ(finishLine(line), "raz");
  EXPECT_EQ(line.history, (std::vector<std::string>{"raz", "dwa", "raz"}));
  startLine(line);
  // A new line starts its walk from the newest entry, wherever the previous walk stopped.
  EXPECT_TRUE(applyKey(line, EditKey::Up));
  EXPECT_EQ(line.text, "raz");
}

}  // namespace
