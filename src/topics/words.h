// Every word the reply rules look for, gathered from the lists their owners
// give: the preposition echo's (engine/preposition_echo.h), then each
// topic's (topics/<topic>_words.h), in the order of the chain. The line
// pass finds them all at once (prepareInputLine), and each one's number is
// its place here, so that a topic's test of a word or of a set of words is
// a test of bits known while compiling.
//
// A topic tests only the words of its own list: a set of it with
// containsAny<kSet>(s), a single word with containsWord(s, "word"), which
// does not build for a word that the topic's list lacks. That a word listed
// is tested too is for tests/unit/listed_words_test.cpp to say.
//
// The sets are told apart by their addresses, and so every list is a plain
// constexpr, one copy in each file that includes it, not an inline one:
// under UndefinedBehaviorSanitizer GCC does not compare the addresses of
// inline variables while compiling.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "engine/found_words.h"
#include "engine/preposition_echo.h"
#include "engine/state.h"
#include "engine/words.h"
#include "topics/agreement_words.h"
#include "topics/apology_words.h"
#include "topics/computer_words.h"
#include "topics/greeting_words.h"
#include "topics/insult_words.h"
#include "topics/jak_words.h"
#include "topics/jaki_words.h"
#include "topics/jakich_words.h"
#include "topics/jakiego_words.h"
#include "topics/jakiemu_words.h"
#include "topics/kogo_words.h"
#include "topics/komu_words.h"
#include "topics/ktorym_words.h"
#include "topics/name_or_count_words.h"
#include "topics/place_or_write_words.h"
#include "topics/self_statement_words.h"
#include "topics/software_words.h"
#include "topics/vulgar_words.h"
#include "topics/well_being_words.h"
#include "topics/wish_words.h"
#include "topics/writing_or_talking_words.h"

// One list for each owner of words: the sets of words it tests.
using TopicWords = std::span<const WordSet>;

constexpr TopicWords kTopicWords[] = {
    kPrepositionTopicWords,  // numbered first, as the echo numbers them itself
    kNameOrCountTopicWords, kPlaceOrWriteTopicWords, kWritingOrTalkingTopicWords,
    kGreetingTopicWords,    kWellBeingTopicWords,    kInsultTopicWords,
    kComputerTopicWords,    kSoftwareTopicWords,     kSelfStatementTopicWords,
    kApologyTopicWords,     kVulgarTopicWords,       kWishTopicWords,
    kJakiegoTopicWords,     kJakiemuTopicWords,      kJakichTopicWords,
    kJakiTopicWords,        kJakTopicWords,          kKogoTopicWords,
    kKomuTopicWords,        kKtorymTopicWords,       kAgreementTopicWords,
};

static_assert(kTopicWords[0].data() == kPrepositionTopicWords,
              "the preposition echo's words are numbered first: the echo counts on it");

namespace listed_words_errors {
// Not constexpr: calling one of these while compiling is the error message.
// A word tested with containsWord(s, "...") in topics/NAME.cpp that no set
// of the topic's list holds: add it to a set in topics/NAME_words.h (the
// compiler names the list, TopicWord<kNameTopicWords>, beside the error).
void wordTestedButNotListed_ListItInItsTopicsWordsHeader();
void setNotInItsTopicsList_AddItToTheTopicWordsAtTheEndOfItsHeader();
void wordListedTwiceByOneTopic();
}  // namespace listed_words_errors

namespace listed_words {

constexpr int countWords() {
  int n = 0;
  for (const TopicWords topic : kTopicWords) {
    for (const WordSet set : topic) n += int(set.size());
  }
  return n;
}

// The number of the first word of a set: the words of every set before it.
constexpr int firstNumberOf(const Word* set) {
  int n = 0;
  for (const TopicWords topic : kTopicWords) {
    for (const WordSet s : topic) {
      if (s.data() == set) return n;
      n += int(s.size());
    }
  }
  listed_words_errors::setNotInItsTopicsList_AddItToTheTopicWordsAtTheEndOfItsHeader();
  return -1;
}

constexpr bool eachTopicListsAWordOnce() {
  for (const TopicWords topic : kTopicWords) {
    for (std::size_t a = 0; a < topic.size(); ++a) {
      for (std::size_t b = a; b < topic.size(); ++b) {
        for (std::size_t i = 0; i < topic[a].size(); ++i) {
          for (std::size_t j = a == b ? i + 1 : 0; j < topic[b].size(); ++j) {
            if (topic[a][i].view() == topic[b][j].view()) {
              listed_words_errors::wordListedTwiceByOneTopic();
            }
          }
        }
      }
    }
  }
  return true;
}

constexpr Word wordNumbered(int number) {
  for (const TopicWords topic : kTopicWords) {
    for (const WordSet set : topic) {
      if (number < int(set.size())) return set[number];
      number -= int(set.size());
    }
  }
  return kTopicWords[0][0][0];  // no word has a number past the last
}

template <std::size_t... Number>
constexpr std::array<Word, sizeof...(Number)> everyWord(std::index_sequence<Number...>) {
  return {wordNumbered(int(Number))...};
}

}  // namespace listed_words

constexpr int kListedWordCount = listed_words::countWords();
static_assert(kListedWordCount <= kMostListedWords,
              "more listed words than FoundWords holds: raise kMostListedWords "
              "(engine/found_words.h)");
static_assert(listed_words::eachTopicListsAWordOnce());

// Every listed word, in the order of its number, for the line pass.
constexpr std::array<Word, kListedWordCount> kListedWords =
    listed_words::everyWord(std::make_index_sequence<kListedWordCount>());

// A word of one topic's list, found by its text while compiling.
template <const auto& kTopic>
struct TopicWord {
  Word word;
  ListedWord listed{-1};

  template <std::size_t N>
  consteval TopicWord(const char (&utf8Literal)[N]) : word(utf8Literal) {
    for (const WordSet set : kTopic) {
      for (std::size_t i = 0; i < set.size() && listed.number < 0; ++i) {
        if (set[i].view() == word.view())
          listed.number = listed_words::firstNumberOf(set.data()) + int(i);
      }
    }
    if (listed.number < 0)
      listed_words_errors::wordTestedButNotListed_ListItInItsTopicsWordsHeader();
  }
};

// True when the line holds any word of a set of a topic's list.
template <const auto& kSet>
inline bool containsAny(const ConversationState& state) {
  return containsAnyOf<listed_words::firstNumberOf(std::data(kSet)), int(std::size(kSet))>(state);
}

// Makes InputLine from a typed line: one space in front, folded to lower
// case, and every listed word it holds found. Every word test reads what
// this made.
void prepareInputLine(ConversationState& state, std::string_view typed);
