#include "engine/word_finder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "text/case_fold.h"

namespace automaton_errors {
// Not constexpr: calling it while compiling is the error message.
void tooManyWordsForSixteenBitSteps();
}  // namespace automaton_errors

namespace {

constexpr std::size_t countStates() {
  std::size_t states = 1;  // the start: nothing of any word seen yet
  for (const ShortText& w : kTriggerWords) states += w.length;
  return states;
}

// The bytes that occur in some word each have a class of their own, and a
// capital letter the class of its small one; every other byte is class 0
// and leads back to the start.
constexpr std::array<std::uint8_t, 256> buildClasses() {
  std::array<std::uint8_t, 256> classOf{};
  int classes = 1;
  for (const ShortText& w : kTriggerWords) {
    for (int i = 0; i < w.length; ++i) {
      std::uint8_t& c = classOf[static_cast<unsigned char>(w.bytes[i])];
      if (c == 0) c = std::uint8_t(classes++);
    }
  }
  for (int b = 0; b < 256; ++b) classOf[b] = classOf[foldToLower(static_cast<unsigned char>(b))];
  return classOf;
}

constexpr std::array<std::uint8_t, 256> kClassOf = buildClasses();

constexpr std::size_t countClasses() {
  std::size_t most = 0;
  for (const std::uint8_t c : kClassOf) most = c > most ? c : most;
  return most + 1;
}

constexpr std::size_t kMaxStates = countStates();
constexpr std::size_t kClasses = countClasses();
constexpr std::uint16_t kNone = 0xFFFF;

// Plain arrays, which cost the compiler fewer steps to build than
// std::array's calls do: clang stops a constant evaluation at a million
// steps, and the list takes about half of them.
struct Automaton {
  std::uint16_t next[kMaxStates * kClasses] = {};  // state * kClasses + class
  FoundWords words[kMaxStates] = {};               // the words that end at each state
  std::size_t states = 1;
};

constexpr void addWords(Automaton& a, std::size_t& states) {
  for (int k = 0; k < kTriggerWordCount; ++k) {
    const ShortText& w = kTriggerWords[k];
    std::size_t s = 0;
    for (int i = 0; i < w.length; ++i) {
      std::uint16_t& step = a.next[s * kClasses + kClassOf[static_cast<unsigned char>(w.bytes[i])]];
      if (step == kNone) step = std::uint16_t(states++);
      s = step;
    }
    a.words[s].bits[k / 64] |= std::uint64_t{1} << (k % 64);
  }
}

constexpr void addWordsOf(FoundWords& to, const FoundWords& from) {
  for (std::size_t i = 0; i < std::size(to.bits); ++i) to.bits[i] |= from.bits[i];
}

// Breadth first from the start: each state falls back to the longest end
// of its text that is the start of some word, ends the words that end
// there too, and every missing step is the step of its fallback.
constexpr void completeSteps(Automaton& a) {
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
      addWordsOf(a.words[step], a.words[fallbackStep]);
      queue[tail++] = step;
    }
  }
}

constexpr bool endsWords(const FoundWords& words) {
  for (const std::uint64_t b : words.bits) {
    if (b != 0) return true;
  }
  return false;
}

constexpr Automaton build() {
  Automaton a;
  for (std::uint16_t& step : a.next) step = kNone;
  addWords(a, a.states);
  if (a.states * kClasses > 0x10000) automaton_errors::tooManyWordsForSixteenBitSteps();
  completeSteps(a);
  return a;
}

// The automaton in arrays as large as the list could need: only the
// compiler reads it, to fill the tables the program keeps.
constexpr Automaton kBuilt = build();
constexpr std::size_t kStates = kBuilt.states;

constexpr std::size_t countEndingStates() {
  std::size_t ending = 0;
  for (std::size_t s = 0; s < kStates; ++s) ending += endsWords(kBuilt.words[s]);
  return ending;
}
constexpr std::size_t kEndingStates = countEndingStates();

// The states numbered again, those that end no word first and in their
// order, so that the start is still 0 and a state that ends words is told
// by its number alone.
constexpr std::size_t kFirstEnding = kStates - kEndingStates;

struct Numbers {
  std::uint16_t of[kStates] = {};
};

constexpr Numbers renumber() {
  Numbers n;
  std::size_t plain = 0;
  std::size_t ending = kFirstEnding;
  for (std::size_t s = 0; s < kStates; ++s) {
    n.of[s] = std::uint16_t(endsWords(kBuilt.words[s]) ? ending++ : plain++);
  }
  return n;
}

constexpr Numbers kNumbers = renumber();

// The rows of the states there are, each step written as where its state's
// row starts, which saves the pass a multiplication a byte, and the words
// of the states that end some: small enough for the page's WebAssembly too.
struct Tables {
  std::uint16_t next[kStates * kClasses] = {};
  FoundWords words[kEndingStates] = {};  // from the state kFirstEnding on
};

constexpr std::size_t kFirstEndingRow = kFirstEnding * kClasses;

constexpr Tables keep() {
  Tables t;
  for (std::size_t s = 0; s < kStates; ++s) {
    const std::size_t number = kNumbers.of[s];
    for (std::size_t c = 0; c < kClasses; ++c) {
      const std::uint16_t step = kBuilt.next[s * kClasses + c];
      t.next[number * kClasses + c] = std::uint16_t(kNumbers.of[step] * kClasses);
    }
    if (number >= kFirstEnding) t.words[number - kFirstEnding] = kBuilt.words[s];
  }
  return t;
}

constexpr Tables kTables = keep();

}  // namespace

void foldFindingWords(ShortString& line, FoundWords& found) {
  FoundWords words;  // kept where `found` cannot alias the tables
  std::size_t row = 0;
  const int length = line.length;
  for (int i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(line.bytes[i]);
    line.bytes[i] = static_cast<char>(foldToLower(byte));
    row = kTables.next[row + kClassOf[byte]];
    if (row >= kFirstEndingRow) addWordsOf(words, kTables.words[row / kClasses - kFirstEnding]);
  }
  found = words;
}
