// Words looked for in the folded input line, and the tests of them.
//
// A test is a plain substring test on the folded line; the only word
// boundaries are the spaces written inside a word. The line pass
// (engine/word_finder.h) finds every listed word at once, so that the test
// of a word, or of a whole set of words, is a test of bits. Which words
// there are is the topics' to say (topics/words.h); the engine numbers
// its own, the preposition echo's, first.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/found_words.h"
#include "engine/state.h"
#include "text/case_fold.h"
#include "text/fixed_text.h"

namespace word_errors {
// Not constexpr: calling it while compiling is the error message.
void capitalLetterInAWord_TheLineIsFoldedToLowerCase();
}  // namespace word_errors

// A word to look for, written as a UTF-8 literal. It is written in lower
// case: one with a capital letter would never match, and does not build.
struct Word {
  ShortText text;

  template <std::size_t N>
  consteval Word(const char (&utf8Literal)[N]) : text(utf8Literal) {
    for (int i = 0; i < text.length; ++i) {
      const auto byte = static_cast<unsigned char>(text.bytes[i]);
      if (foldToLower(byte) != byte) word_errors::capitalLetterInAWord_TheLineIsFoldedToLowerCase();
    }
  }

  constexpr std::string_view view() const { return text.view(); }
};

// The words of one test: a line holds any of them.
using WordSet = std::span<const Word>;

// A listed word by its number: its bit in FoundWords.
struct ListedWord {
  int number;
};

inline bool containsWord(const ConversationState& state, ListedWord word) {
  return holds(state.Found, word.number);
}

// A line holds one of the words numbered from `first` on, `count` of them:
// one set of bits, tested a word of bits at a time however many they are.
template <int kFirst, int kCount>
inline bool containsAnyOf(const ConversationState& state) {
  static constexpr FoundWords kWords = [] {
    FoundWords words;
    for (int n = kFirst; n < kFirst + kCount; ++n) addWord(words, n);
    return words;
  }();
  return holdsAny(state.Found, kWords);
}

// Puts the typed line into InputLine with one space in front, as much of it
// as a ShortString holds; the line pass then folds it and finds its words
// (topics/words.h: prepareInputLine).
void putTypedLine(ShortString& line, std::string_view typed);
