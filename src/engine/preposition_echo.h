// The preposition echo: a reply repeats the prepositions of the question.
//
// For each of seventeen prepositions that the line holds as a word of its
// own, the capitalised preposition and a space go in front of the reply.
// They are tried in a fixed order and each goes in front of what is there,
// so the one latest in the list ends up first.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "engine/pools.h"
#include "engine/state.h"
#include "engine/words.h"

// The prepositions in the order they are tried. Each needs a space on both
// sides, and a longer one holds no shorter one (" zza " no " za "). The
// prefix of each is the word without its first space, its letter capital.
// The line pass numbers these words first, from 0 (topics/words.h).
constexpr Word kPrepositionWords[] = {
    " z ", " po ",       " na ",    " o ",  " do ",    " od ",   " zza ",    " pod ",  " nad ",
    " w ", " wewnątrz ", " przed ", " za ", " przez ", " znad ", " zprzed ", " spod ",
};
constexpr WordSet kPrepositionTopicWords[] = {kPrepositionWords};

constexpr int kPrepositionCount = int(std::size(kPrepositionWords));

// The entries of a branch's pool whose reply takes no prefix. In one branch
// the exclusion holds for the first few prepositions of the list only.
struct EchoExclusion {
  std::uint16_t entries = 0;             // bit n: entry n
  int prepositions = kPrepositionCount;  // the exclusion holds for the first this many
};

inline constexpr EchoExclusion kEchoEveryEntry{};

constexpr EchoExclusion excludeEntries(std::initializer_list<int> entries,
                                       int firstPrepositions = kPrepositionCount) {
  EchoExclusion e{0, firstPrepositions};
  for (const int n : entries) e.entries = static_cast<std::uint16_t>(e.entries | (1u << n));
  return e;
}

// Runs as the last step of a branch, after the draw and the answer: reads
// InputLine and PickNumber, puts the prefixes in front of ReplyText.
void PrepositionEcho(ConversationState& state, EchoExclusion exclusion);

// The usual firing branch of a question: the answer from the pool, then
// the question's prepositions in front of it.
template <typename Pool>
void answerEchoing(ConversationState& state, int moodChange, const Pool& pool,
                   EchoExclusion exclusion) {
  answer(state, moodChange, pool);
  PrepositionEcho(state, exclusion);
}
