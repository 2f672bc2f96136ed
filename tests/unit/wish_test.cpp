// When-questions, wishes and advances: a time question wins over an advance,
// and two of the advance words count only together with a second word.
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/handlers.h"

namespace {

enum class Rule { None, Time, Advance };

struct Case {
  const char* typed;
  Rule rule;
};

constexpr Case kCases[] = {
    {"kiedy seks?", Rule::Time},
    {"chcę wiedzieć kiedy", Rule::Time},
    {"postawisz mi loda?", Rule::Advance},
    {"postawię loda", Rule::Advance},
    {"postaw mi loda", Rule::None},
    {"postawisz piwo?", Rule::None},
    {"loda poproszę", Rule::None},
    {"pieprzę", Rule::Advance},
    {"pieprz", Rule::None},
    // In the chain "pierdolę" is a vulgarity long before this handler; here
    // it is an advance only together with "rżn".
    {"pierdolę, nie rżnę", Rule::Advance},
    {"pierdolę", Rule::None},
    {"rżnę", Rule::None},
    {"chcę spać", Rule::Advance},
};

TEST(Wish, TimeFirstAndPairedWordsOnlyInPairs) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    fake::reset();
    fake::scriptPicks({1});
    ConversationState s = stateForLine(c.typed);
    replyWish(s);
    switch (c.rule) {
      case Rule::None:
        EXPECT_TRUE(isEmpty(s.ReplyText));
        EXPECT_EQ(s.MoodScore, 20);
        break;
      case Rule::Time:
        EXPECT_EQ(utf8Of(s.ReplyText), "Wczoraj.");
        EXPECT_EQ(s.MoodScore, 25);
        break;
      case Rule::Advance:
        EXPECT_EQ(utf8Of(s.ReplyText), "Ty zboczeńcu!");
        EXPECT_EQ(s.MoodScore, 30);
        break;
    }
  }
}

}  // namespace
