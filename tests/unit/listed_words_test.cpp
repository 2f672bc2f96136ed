// Every word of a topic's list is one that the topic tests: for each word
// there is a line on which the topic's answer changes with that word alone.
// (A word tested but not listed does not build: pool_shape_test.cpp.)
//
// The lines are made of found words directly: for each listed word, every
// set of at most two other words of the same list, with the word and
// without it. That covers every rule that asks for up to three words at
// once, as the rules of today do.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/preposition_echo.h"
#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The echo is no handler: it is asked after an answer, on every entry.
void echoAfterAnAnswer(ConversationState& s) {
  assign(s.ReplyText, "x");
  s.PickNumber = 1;
  PrepositionEcho(s, kEchoEveryEntry);
}

struct Owner {
  const char* name;
  TopicWords words;
  void (*answer)(ConversationState&);
};

const Owner kOwners[] = {
    {"preposition_echo", kPrepositionTopicWords, echoAfterAnAnswer},
    {"name_or_count", kNameOrCountTopicWords, replyNameOrCount},
    {"place_or_write", kPlaceOrWriteTopicWords, replyPlaceOrWrite},
    {"writing_or_talking", kWritingOrTalkingTopicWords, replyWritingOrTalking},
    {"greeting", kGreetingTopicWords, replyGreeting},
    {"well_being", kWellBeingTopicWords, replyWellBeing},
    {"insult", kInsultTopicWords, replyInsult},
    {"computer", kComputerTopicWords, replyComputer},
    {"software", kSoftwareTopicWords, replySoftware},
    {"self_statement", kSelfStatementTopicWords, replySelfStatement},
    {"apology", kApologyTopicWords, replyApology},
    {"vulgar", kVulgarTopicWords, replyVulgar},
    {"wish", kWishTopicWords, replyWish},
    {"jakiego", kJakiegoTopicWords, replyJakiego},
    {"jakiemu", kJakiemuTopicWords, replyJakiemu},
    {"jakich", kJakichTopicWords, replyJakich},
    {"jaki", kJakiTopicWords, replyJaki},
    {"jak", kJakTopicWords, replyJak},
    {"kogo", kKogoTopicWords, replyKogo},
    {"komu", kKomuTopicWords, replyKomu},
    {"ktorym", kKtorymTopicWords, replyKtorym},
    {"agreement", kAgreementTopicWords, replyAgreement},
};

struct Listed {
  std::string text;  // UTF-8
  int number;
};

// The words of one list with their numbers: their places in the gathering.
std::vector<Listed> wordsOf(TopicWords list) {
  std::vector<Listed> words;
  int number = 0;
  for (const TopicWords topic : kTopicWords) {
    for (const WordSet set : topic) {
      for (const Word& word : set) {
        if (topic.data() == list.data()) words.push_back({utf8Of(word.view()), number});
        ++number;
      }
    }
  }
  return words;
}

// What an answer changes, on a line that holds exactly `numbers`.
std::string answerTo(void (*answer)(ConversationState&), const std::vector<int>& numbers) {
  fake::reset();
  fake::scriptPicks({1});
  ConversationState s;
  assign(s.InputLine, " x");
  for (const int n : numbers) addWord(s.Found, n);
  s.MoodScore = 20;
  s.PickNumber = 7;
  answer(s);
  return utf8Of(s.ReplyText) + "|" + std::to_string(s.MoodScore) + "|" +
         std::to_string(s.PickNumber) + "|" + std::to_string(s.ExitRequested);
}

bool changesTheAnswer(const Owner& owner, const std::vector<Listed>& words, std::size_t word) {
  const int n = words[word].number;
  auto differs = [&](std::vector<int> others) {
    const std::string without = answerTo(owner.answer, others);
    others.push_back(n);
    return answerTo(owner.answer, others) != without;
  };
  if (differs({})) return true;
  for (std::size_t a = 0; a < words.size(); ++a) {
    if (a == word) continue;
    if (differs({words[a].number})) return true;
    for (std::size_t b = a + 1; b < words.size(); ++b) {
      if (b != word && differs({words[a].number, words[b].number})) return true;
    }
  }
  return false;
}

TEST(ListedWords, EveryListedWordChangesAnAnswerOfItsTopic) {
  for (const Owner& owner : kOwners) {
    const std::vector<Listed> words = wordsOf(owner.words);
    for (std::size_t w = 0; w < words.size(); ++w) {
      EXPECT_TRUE(changesTheAnswer(owner, words, w))
          << '"' << words[w].text << "\" is listed by " << owner.name << " (topics/" << owner.name
          << "_words.h), but no answer of " << owner.name
          << " depends on it: test it there, or take it off the list";
    }
  }
}

// So that a list added to the gathering is checked here too.
TEST(ListedWords, EveryListIsCheckedHere) {
  std::set<const WordSet*> checked;
  for (const Owner& owner : kOwners) checked.insert(owner.words.data());
  for (const TopicWords topic : kTopicWords) {
    EXPECT_EQ(checked.count(topic.data()), 1u) << "a list in topics/words.h has no row here";
  }
  EXPECT_EQ(checked.size(), std::size(kTopicWords));
}

}  // namespace
