// Keyword tests: plain substring tests on the folded input line. The only
// word boundaries are the spaces written inside a keyword.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/pair_index.h"
#include "engine/state.h"
#include "text/case_fold.h"
#include "text/fixed_text.h"

namespace keyword_errors {
// Not constexpr: calling it while compiling is the error message.
void capitalLetterInAKeyword_TheLineIsFoldedToLowerCase();
}  // namespace keyword_errors

// A trigger word, written as a UTF-8 literal, with the index bits of its
// first, middle and last pairs of bytes worked out while compiling. It is
// written in lower case: one with a capital letter would never match.
struct Keyword {
  ShortText text;
  PairBit firstPair;
  PairBit middlePair;
  PairBit lastPair;

  template <std::size_t N>
  consteval Keyword(const char (&utf8Literal)[N]) : text(utf8Literal) {
    const int n = text.length;
    for (int i = 0; i < n; ++i) {
      const auto byte = static_cast<unsigned char>(text.bytes[i]);
      if (foldToLower(byte) != byte) {
        keyword_errors::capitalLetterInAKeyword_TheLineIsFoldedToLowerCase();
      }
    }
    if (n < 2) return;
    firstPair = pairBit(text.bytes[0], text.bytes[1]);
    middlePair = pairBit(text.bytes[n / 2 - 1], text.bytes[n / 2]);
    lastPair = pairBit(text.bytes[n - 2], text.bytes[n - 1]);
  }

  constexpr std::string_view view() const { return text.view(); }
};

// Makes InputLine from a typed line: one space in front, folded to lower
// case, and its pair index built. Every keyword test reads what this made.
void prepareInputLine(ConversationState& state, std::string_view typed);

// The search behind containsWord, for the few keywords the index lets by.
bool lineHolds(const ConversationState& state, std::string_view keyword);

// Inline, so that a keyword's bits are constants at the place it is tested:
// most tests then cost a load and a bit test.
inline bool containsWord(const ConversationState& state, const Keyword& keyword) {
  const PairIndex& index = state.InputIndex;
  return hasPair(index, keyword.firstPair) && hasPair(index, keyword.lastPair) &&
         hasPair(index, keyword.middlePair) && lineHolds(state, keyword.view());
}

// True when the line holds at least one of the keywords. Unrolled, so that
// every keyword's bits are constants too.
template <std::size_t N>
inline bool containsAny(const ConversationState& state, const Keyword (&keywords)[N]) {
#pragma GCC unroll 64
  for (const Keyword& k : keywords) {
    if (containsWord(state, k)) return true;
  }
  return false;
}
