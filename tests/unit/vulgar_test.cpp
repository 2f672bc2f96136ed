// Vulgarities and bare questions: a face word is a threat only beside the
// letter w or the letters po, wherever they stand; a bare question needs
// " co " with a question mark, or "co?".
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/handlers.h"

namespace {

enum class Rule { None, Vulgar, Bare };

struct Case {
  const char* typed;
  Rule rule;
};

constexpr Case kCases[] = {
    {"w mordę", Rule::Vulgar},
    {"po mordzie", Rule::Vulgar},
    {"pokaż ryj", Rule::Vulgar},  // the po of pokaż
    {"morda w kubeł", Rule::Vulgar},
    {"morderstwo", Rule::Vulgar},  // its own w
    {"odkryj w sobie talent", Rule::Vulgar},
    {"zamknij ryj", Rule::None},
    {"morda", Rule::None},
    {"mordercy", Rule::None},
    {"p o mordzie", Rule::None},  // p and o apart are no "po"
    {"co ryj?", Rule::Bare},
    {"po co ryj?", Rule::Vulgar},
    {"w co walisz?", Rule::Vulgar},
    {"walczyć", Rule::Vulgar},
    {"walnę cię", Rule::Vulgar},
    {"co robisz?", Rule::Bare},
    {"a co to?", Rule::Bare},
    {"ale co?", Rule::Bare},
    {"co?", Rule::Bare},
    {"co robisz", Rule::None},
    {"coś?", Rule::None},
    {"co", Rule::None},
    {"Lubisz disco polo?", Rule::None},  // the space in front of "co " matters
    {"taco?", Rule::Bare},               // "co?" is not a word either
};

TEST(Vulgar, FaceWordsNeedTheLettersAndBareQuestionsTheirMark) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    fake::reset();
    fake::scriptPicks({1});
    ConversationState s = stateForLine(c.typed);
    replyVulgar(s);
    switch (c.rule) {
      case Rule::None:
        EXPECT_TRUE(isEmpty(s.ReplyText));
        EXPECT_EQ(s.MoodScore, 20);
        break;
      case Rule::Vulgar:
        EXPECT_EQ(utf8Of(s.ReplyText), "Nie denerwuj mnie!");
        EXPECT_EQ(s.MoodScore, -10);
        break;
      case Rule::Bare:
        EXPECT_EQ(utf8Of(s.ReplyText), "Jajco.");
        EXPECT_EQ(s.MoodScore, 25);
        break;
    }
  }
}

}  // namespace
