// Keyword tests: plain substring tests on the folded input line. The only
// word boundaries are the spaces written inside a keyword.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/state.h"
#include "engine/trigger_words.h"
#include "text/case_fold.h"
#include "text/fixed_text.h"

namespace keyword_errors {
// Not constexpr: calling it while compiling is the error message.
void capitalLetterInAKeyword_TheLineIsFoldedToLowerCase();
}  // namespace keyword_errors

// A trigger word, written as a UTF-8 literal, with its place in the list of
// trigger words found while compiling. It is written in lower case: one
// with a capital letter would never match.
struct Keyword {
  ShortText text;
  int listed = -1;  // its place in kTriggerWords, or -1

  template <std::size_t N>
  consteval Keyword(const char (&utf8Literal)[N]) : text(utf8Literal) {
    const int n = text.length;
    for (int i = 0; i < n; ++i) {
      const auto byte = static_cast<unsigned char>(text.bytes[i]);
      if (foldToLower(byte) != byte) {
        keyword_errors::capitalLetterInAKeyword_TheLineIsFoldedToLowerCase();
      }
    }
    for (int k = 0; k < kTriggerWordCount && listed < 0; ++k) {
      if (kTriggerWords[k].view() == text.view()) listed = k;
    }
  }

  constexpr std::string_view view() const { return text.view(); }
};

// Makes InputLine from a typed line: one space in front, folded to lower
// case, and the listed trigger words it holds found. Every keyword test
// reads what this made.
void prepareInputLine(ConversationState& state, std::string_view typed);

// The search behind containsWord, for a word that is not in the list.
bool lineHolds(const ConversationState& state, std::string_view keyword);

// Inline, so that a keyword's place in the list is a constant where it is
// tested: the test of a listed word is a load and a bit test.
inline bool containsWord(const ConversationState& state, const Keyword& keyword) {
  if (keyword.listed >= 0) return holds(state.Found, keyword.listed);
  return lineHolds(state, keyword.view());
}

// True when the line holds at least one of the keywords. Unrolled, so that
// every keyword's place is a constant too.
template <std::size_t N>
inline bool containsAny(const ConversationState& state, const Keyword (&keywords)[N]) {
#pragma GCC unroll 64
  for (const Keyword& k : keywords) {
    if (containsWord(state, k)) return true;
  }
  return false;
}

// The listed ones among keywords, as bits.
template <std::size_t N>
constexpr FoundWords listedOnes(const Keyword (&keywords)[N]) {
  FoundWords listed;
  for (const Keyword& k : keywords) {
    if (k.listed >= 0) listed.bits[k.listed / 64] |= std::uint64_t{1} << (k.listed % 64);
  }
  return listed;
}

template <std::size_t N>
constexpr bool allListed(const Keyword (&keywords)[N]) {
  for (const Keyword& k : keywords) {
    if (k.listed < 0) return false;
  }
  return true;
}

// containsAny for a set of keywords known while compiling: the listed ones
// are one set of bits, tested a word of bits at a time however many they
// are; only a keyword left out of the list is searched for.
template <const auto& keywords>
inline bool containsAny(const ConversationState& state) {
  static constexpr FoundWords kListed = listedOnes(keywords);
  std::uint64_t shared = 0;
  for (std::size_t i = 0; i < std::size(kListed.bits); ++i) {
    shared |= state.Found.bits[i] & kListed.bits[i];
  }
  if constexpr (allListed(keywords)) {
    return shared != 0;
  } else {
    return shared != 0 || containsAny(state, keywords);
  }
}
