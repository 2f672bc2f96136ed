// The branches that repeat the question's prepositions in front of their
// answer, each with the entries it leaves bare, as the user sees them.
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "text/case_fold.h"
#include "topics/chain.h"
#include "topics/handlers.h"

namespace {

struct Case {
  const char* typed;
  int pick;
  ReplyHandler link;
  const char* shown;  // after finishReply
};

constexpr Case kCases[] = {
    // Count questions: every entry but 5 and 8, which are not numbers.
    {"Ile razy byłeś w kinie przed wojną?", 1, replyNameOrCount, "Przed w trzydzieści."},
    {"Ile razy byłeś w kinie przed wojną?", 5, replyNameOrCount, "Nie wiem, ale na pewno dużo."},
    {"Ile razy byłeś w kinie przed wojną?", 8, replyNameOrCount, "To dosyć prosty rachunek."},
    {"Ile razy byłeś w kinie przed wojną?", 10, replyNameOrCount, "Przed w około trzydziestu."},
    {"Po ile?", 1, replyNameOrCount, "Po trzydzieści."},
    {"po ile z tego po ile?", 2, replyNameOrCount, "Po z siedem."},
    {"Jak masz na imię?", 5, replyNameOrCount, "Nazywam się 486."},
    // Bare questions: every entry, 5, 8 and 10 among them.
    {"o co chodzi w tej grze?", 1, replyVulgar, "W o jajco."},
    {"o co chodzi w tej grze?", 5, replyVulgar, "W o figa z makiem."},
    {"o co chodzi w tej grze?", 8, replyVulgar, "W o a co ma być?"},
    {"o co chodzi w tej grze?", 10, replyVulgar, "W o a czemu pytasz?"},
    {"co z tego?", 1, replyVulgar, "Z jajco."},
    {"w co walisz?", 1, replyVulgar, "Nie denerwuj mnie!"},
    // Time questions: every entry but 10, the put-off.
    {"od kiedy do kiedy?", 1, replyWish, "Od do wczoraj."},
    {"od kiedy do kiedy?", 5, replyWish, "Od do w przyszłym roku."},
    {"od kiedy do kiedy?", 8, replyWish, "Od do nie wiem kiedy."},
    {"od kiedy do kiedy?", 10, replyWish, "Musisz jeszcze poczekać."},
    {"kiedy pójdziesz na spacer?", 7, replyWish, "Na za tydzień."},
    {"kiedy idę z", 1, replyWish, "Wczoraj."},
    {"nie chcę iść do domu", 1, replyWish, "Ty zboczeńcu!"},
};

TEST(TopicEcho, EachBranchEchoesSaveForItsExcludedEntries) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.typed) + " / entry " + std::to_string(c.pick));
    fake::reset();
    fake::scriptPicks({c.pick});
    const ChainAnswer a = answerTo(c.typed);
    EXPECT_EQ(a.link, c.link);
    ShortString shown = mazoviaOf(a.reply);
    finishReply(shown);
    EXPECT_EQ(utf8Of(shown), c.shown);
  }
}

}  // namespace
