/*
 * Edits one line of Mazovia bytes in memory and leaves drawing to the caller. startLine resets the
 * state for a prompt, typed characters, pastes and keys then change the text at the cursor, and
 * finishLine adds the result to the history that Up and Down walk. The code relies on the cursor
 * staying within 0 to text.size() and on shown staying within 0 to history.size().
 */
#include "platform/shared/line_editing.h"

#include "text/mazovia.h"
#include "text/utf8.h"

namespace {

constexpr std::size_t kLimit = kMaxLineCharacters;

// Shows another line of the history, or the new line kept aside.
bool showEntry(EditedLine& line, std::size_t entry) {
  // Only the new line is kept; changes to a recalled entry are dropped on leaving it, as they were
  // made to a copy.
  if (line.shown == line.history.size()) line.aside = line.text;
  line.shown = entry;
  line.text = entry == line.history.size() ? line.aside : line.history[entry];
  line.cursor = line.text.size();
  return true;
}

}  // namespace

void startLine(EditedLine& line) {
  line.text.clear();
  line.aside.clear();
  line.cursor = 0;
  line.shown = line.history.size();
  line.refusedLast = false;
}

// A mark and the letter before the cursor, made the one letter they are.
bool joinedLetterBeforeCursor(EditedLine& line, char32_t mark) {
  // The mark replaces the letter's byte in place, so neither length nor cursor changes.
  return line.cursor > 0 && !line.refusedLast &&
         mazovia::joinMark(line.text[line.cursor - 1], mark);
}

bool insertCharacter(EditedLine& line, char32_t codePoint) {
  const int byte = utf8::mazoviaByteOf(codePoint);
  bool taken = false;
  if (byte < 0) {
    taken = joinedLetterBeforeCursor(line, codePoint);
  } else if (line.text.size() < kLimit) {
    line.text.insert(line.cursor, 1, static_cast<char>(byte));
    ++line.cursor;
    taken = true;
  }
  // In a full line ending in "a", a refused "e" followed by U+0328 would otherwise turn that "a"
  // into "ą".
  line.refusedLast = !taken;
  return taken;
}

char32_t pastedCharacter(PastedLine& paste, char32_t c) {
  // CR LF LF gives a space, 0 and a space: the flag lasts for one character.
  const bool lineFeedOfPair = paste.afterCarriageReturn && c == U'\n';
  paste.afterCarriageReturn = c == U'\r';
  if (lineFeedOfPair) return 0;
  return c == U'\r' || c == U'\n' || c == U'\t' ? U' ' : c;
}

std::size_t insertText(EditedLine& line, std::u32string_view text) {
  PastedLine paste;
  std::size_t refused = 0;
  for (const char32_t c : text) {
    const char32_t typed = pastedCharacter(paste, c);
    if (typed != 0 && !insertCharacter(line, typed)) ++refused;
  }
  return refused;
}

bool applyKey(EditedLine& line, EditKey key) {
  line.refusedLast = false;
  switch (key) {
    case EditKey::Left:
      if (line.cursor == 0) return false;
      --line.cursor;
      return true;
    case EditKey::Right:
      if (line.cursor == line.text.size()) return false;
      ++line.cursor;
      return true;
    case EditKey::Home:
      line.cursor = 0;
      return true;
    case EditKey::End:
      line.cursor = line.text.size();
      return true;
    case EditKey::Backspace:
      if (line.cursor == 0) return false;
      line.text.erase(--line.cursor, 1);
      return true;
    case EditKey::Delete:
      if (line.cursor == line.text.size()) return false;
      line.text.erase(line.cursor, 1);
      return true;
    case EditKey::Up:
      return line.shown > 0 && showEntry(line, line.shown - 1);
    case EditKey::Down:
      return line.shown < line.history.size() && showEntry(line, line.shown + 1);
    case EditKey::Clear:
      // Neither shown nor aside changes, so Down can still bring back the new line.
      line.text.clear();
      line.cursor = 0;
      return true;
  }
  return false;
}

std::string_view finishLine(EditedLine& line) {
  if (!line.text.empty() && (line.history.empty() || line.history.back() != line.text)) {
    line.history.push_back(line.text);
  }
  line.shown = line.history.size();
  // The view points into line.text, so use it before startLine or another edit.
  return line.text;
}
