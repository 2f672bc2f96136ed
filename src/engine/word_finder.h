// One pass over a line that folds it to lower case and finds every word of
// a list in it, the words inside other words and those that overlap
// included ("jak" in "jakiego"): an Aho–Corasick automaton of the whole
// list, built while compiling. WordFinder<kWords> is the automaton of the
// words in kWords (a std::array<Word, N>); topics/words.cpp builds the one
// the program uses.
//
// It is built in three steps, because each needs a size that only the one
// before it finds out:
//   1. the draft: the automaton as Aho and Corasick build it, in arrays as
//      large as the list could need, a state for every letter of it;
//   2. how many states that draft has, and how many of them end words;
//   3. the tables the pass reads, in those sizes, the states numbered again
//      so that those which end words come last.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/found_words.h"
#include "engine/words.h"
#include "text/case_fold.h"
#include "text/short_string.h"

namespace word_finder {

// Not constexpr: calling one of these while compiling is the error message.
void tooManyStatesForSixteenBitSteps();
void draftOverTheCompileTimeBudget_SeeKMostDraftEntries();

// The compile-time budget. The draft is the longest evaluation: clang
// counts about 7 steps an entry of it (its states times its classes), and
// the build gives topics/words.cpp 2,000,000 steps (-fconstexpr-steps, in
// CMakeLists.txt); GCC stops a loop at 262,144 rounds by default, and the
// draft is filled in one loop. A draft larger than this is refused with the
// error above before either compiler stops on its own. Today's list makes
// a draft of 48,048 entries, a quarter of it; sooner than that runs out,
// the tables' rows outgrow their 16-bit offsets (691 states of 44 classes
// today, 30,404 of 65,536).
inline constexpr std::size_t kMostDraftEntries = 200'000;

// The bytes that occur in some word each have a class of their own, and a
// capital letter the class of its small one; every other byte is class 0
// and leads back to the start.
template <std::size_t N>
constexpr std::array<std::uint8_t, 256> byteClasses(const std::array<Word, N>& words) {
  std::array<std::uint8_t, 256> classOf{};
  int classes = 1;
  for (const Word& w : words) {
    for (int i = 0; i < w.text.length; ++i) {
      std::uint8_t& c = classOf[static_cast<unsigned char>(w.text.bytes[i])];
      if (c == 0) c = std::uint8_t(classes++);
    }
  }
  for (int b = 0; b < 256; ++b) classOf[b] = classOf[foldToLower(static_cast<unsigned char>(b))];
  return classOf;
}

constexpr std::size_t countClasses(const std::array<std::uint8_t, 256>& classOf) {
  std::size_t most = 0;
  for (const std::uint8_t c : classOf) most = c > most ? c : most;
  return most + 1;
}

template <std::size_t N>
constexpr std::size_t countLetters(const std::array<Word, N>& words) {
  std::size_t letters = 0;
  for (const Word& w : words) letters += w.text.length;
  return letters;
}

inline constexpr std::uint16_t kNone = 0xFFFF;

// Step 1. Plain arrays, which cost the compiler fewer steps to build than
// std::array's calls do.
template <std::size_t kMaxStates, std::size_t kClasses>
struct Draft {
  std::uint16_t next[kMaxStates * kClasses] = {};  // state * kClasses + class
  FoundWords words[kMaxStates] = {};               // the words that end at each state
  std::size_t states = 1;                          // the start: nothing of any word seen yet
};

// The trie: a state for every start of a word, its words where they end.
template <std::size_t kMaxStates, std::size_t kClasses, std::size_t N>
constexpr void addWords(Draft<kMaxStates, kClasses>& a, const std::array<Word, N>& words,
                        const std::array<std::uint8_t, 256>& classOf) {
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t s = 0;
    for (int i = 0; i < words[k].text.length; ++i) {
      const std::uint8_t c = classOf[static_cast<unsigned char>(words[k].text.bytes[i])];
      std::uint16_t& step = a.next[s * kClasses + c];
      if (step == kNone) step = std::uint16_t(a.states++);
      s = step;
    }
    addWord(a.words[s], int(k));
  }
}

// Breadth first from the start: each state falls back to the longest end
// of its text that is the start of some word, ends the words that end
// there too, and every missing step is the step of its fallback.
template <std::size_t kMaxStates, std::size_t kClasses>
constexpr void addFallbacks(Draft<kMaxStates, kClasses>& a) {
  std::uint16_t fallback[kMaxStates] = {};
  std::uint16_t queue[kMaxStates] = {};
  std::size_t head = 0;
  std::size_t tail = 0;
  for (std::size_t c = 0; c < kClasses; ++c) {
    std::uint16_t& step = a.next[c];
    if (step == kNone) {
      step = 0;
    } else {
      queue[tail++] = step;
    }
  }
  while (head < tail) {
    const std::uint16_t s = queue[head++];
    for (std::size_t c = 0; c < kClasses; ++c) {
      std::uint16_t& step = a.next[s * kClasses + c];
      const std::uint16_t fallbackStep = a.next[fallback[s] * kClasses + c];
      if (step == kNone) {
        step = fallbackStep;
        continue;
      }
      fallback[step] = fallbackStep;
      addWords(a.words[step], a.words[fallbackStep]);
      queue[tail++] = step;
    }
  }
}

template <std::size_t kMaxStates, std::size_t kClasses, std::size_t N>
constexpr Draft<kMaxStates, kClasses> draft(const std::array<Word, N>& words,
                                            const std::array<std::uint8_t, 256>& classOf) {
  if (kMaxStates * kClasses > kMostDraftEntries) {
    draftOverTheCompileTimeBudget_SeeKMostDraftEntries();
  }
  Draft<kMaxStates, kClasses> a;
  for (std::uint16_t& step : a.next) step = kNone;
  addWords(a, words, classOf);
  if (a.states * kClasses > 0x10000) tooManyStatesForSixteenBitSteps();
  addFallbacks(a);
  return a;
}

constexpr bool endsWords(const FoundWords& words) {
  for (const std::uint64_t b : words.bits) {
    if (b != 0) return true;
  }
  return false;
}

// Step 2.
template <std::size_t kMaxStates, std::size_t kClasses>
constexpr std::size_t countEndingStates(const Draft<kMaxStates, kClasses>& a) {
  std::size_t ending = 0;
  for (std::size_t s = 0; s < a.states; ++s) ending += endsWords(a.words[s]);
  return ending;
}

// Step 3. Each step is written as where its state's row starts, which saves
// the pass a multiplication a byte, and only the states that end words keep
// their words: small enough for the page's WebAssembly too.
template <std::size_t kStates, std::size_t kClasses, std::size_t kEndingStates>
struct Tables {
  static constexpr std::size_t kFirstEnding = kStates - kEndingStates;
  std::uint16_t next[kStates * kClasses] = {};
  FoundWords words[kEndingStates] = {};  // of the states from kFirstEnding on
};

// The states that end no word keep their order and the start stays 0; those
// that end words follow them, so that a state that ends words is told by its
// number alone.
template <std::size_t kStates, std::size_t kEndingStates, std::size_t kMaxStates,
          std::size_t kClasses>
constexpr Tables<kStates, kClasses, kEndingStates> tables(const Draft<kMaxStates, kClasses>& a) {
  using Kept = Tables<kStates, kClasses, kEndingStates>;
  std::uint16_t number[kStates] = {};
  std::size_t plain = 0;
  std::size_t ending = Kept::kFirstEnding;
  for (std::size_t s = 0; s < kStates; ++s) {
    number[s] = std::uint16_t(endsWords(a.words[s]) ? ending++ : plain++);
  }
  Kept t;
  for (std::size_t s = 0; s < kStates; ++s) {
    for (std::size_t c = 0; c < kClasses; ++c) {
      const std::uint16_t step = a.next[s * kClasses + c];
      t.next[number[s] * kClasses + c] = std::uint16_t(number[step] * kClasses);
    }
    if (number[s] >= Kept::kFirstEnding) t.words[number[s] - Kept::kFirstEnding] = a.words[s];
  }
  return t;
}

}  // namespace word_finder

template <const auto& kWords>
struct WordFinder {
  static constexpr std::array<std::uint8_t, 256> kClassOf = word_finder::byteClasses(kWords);
  static constexpr std::size_t kClasses = word_finder::countClasses(kClassOf);
  static constexpr std::size_t kMaxStates = word_finder::countLetters(kWords) + 1;
  // Only the compiler reads the draft, to fill the tables the program keeps.
  static constexpr auto kDraft = word_finder::draft<kMaxStates, kClasses>(kWords, kClassOf);
  static constexpr std::size_t kStates = kDraft.states;
  static constexpr std::size_t kEndingStates = word_finder::countEndingStates(kDraft);
  static constexpr auto kTables = word_finder::tables<kStates, kEndingStates>(kDraft);
  static constexpr std::size_t kFirstEndingRow = decltype(kTables)::kFirstEnding * kClasses;

  // Folds `line` to lower case, and sets the bit of every word of kWords
  // that the folded line holds and clears the others, in the same pass.
  static void foldFindingWords(ShortString& line, FoundWords& found) {
    FoundWords words;  // kept where `found` cannot alias the tables
    std::size_t row = 0;
    const int length = line.length;
    for (int i = 0; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(line.bytes[i]);
      line.bytes[i] = static_cast<char>(foldToLower(byte));
      row = kTables.next[row + kClassOf[byte]];
      if (row >= kFirstEndingRow) {
        addWords(words, kTables.words[row / kClasses - decltype(kTables)::kFirstEnding]);
      }
    }
    found = words;
  }
};
