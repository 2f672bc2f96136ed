// The preposition echo of the question-word answers: which entries of each
// pool take the prepositions of the question, and which stay as drawn.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/reply_chain.h"
#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "text/case_fold.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

// Both stages are kept because they differ once a prefix is added: "Z Normalnego." as drawn
// becomes "Z normalnego." as shown. Comparisons with pool texts need the first, since there the
// entry still has its own capital.
struct Reply {
  std::string drawn;  // before finishReply
  std::string shown;  // after it
};

// One handler runs on its own with a fixed draw, so a line can be tried even where an earlier link
// of the chain would have taken it.
Reply replyOf(ReplyHandler handler, const char* typed, int entry) {
  fake::reset();
  fake::scriptPicks({entry});
  ConversationState s = stateForLine(typed);
  handler(s);
  // The drawn text has to be copied here, because finishReply changes ReplyText in place.
  Reply r{utf8Of(s.ReplyText), ""};
  finishReply(s.ReplyText);
  r.shown = utf8Of(s.ReplyText);
  return r;
}

// The same handler on a line without prepositions: the entry as it stands.
std::string bare(ReplyHandler handler, const char* typedWithout, int entry) {
  return replyOf(handler, typedWithout, entry).drawn;
}

// The pointer to member names the frame column that holds the unprefixed text, so the expected
// reply can be built for all ten entries from one row.
struct FrameCase {
  ReplyHandler handler;
  const char* typed;
  const char* prefix;  // what goes in front of entries 1, 3 to 8
  Sentence FrameEntry::*column;
};

// "dla", "ku" and "przy" are not among the echoed prepositions, so their prefix is empty and all
// ten entries must come out unchanged. In the last row "z" is put in front first and "do" after
// it, which gives "Do Z ".
constexpr FrameCase kFrameCases[] = {
    {replyJakiego, "z jakiego powodu?", "Z ", &FrameEntry::jakiego},
    {replyJakiego, "na jakiego grzyba?", "Na ", &FrameEntry::jakiego},
    {replyJakiego, "dla jakiego człowieka?", "", &FrameEntry::jakiego},
    {replyJakiego, "spod jakiego kamienia?", "Spod ", &FrameEntry::jakiego},  // last of the list
    {replyJakiemu, "po jakiemu?", "Po ", &FrameEntry::jakiemu},
    {replyJakiemu, "ku jakiemu celowi?", "", &FrameEntry::jakiemu},
    {replyJakiemu, "z jakiej gliny?", "Z ", &FrameEntry::jakiej},
    {replyJakiemu, "w jakiej grze?", "W ", &FrameEntry::jakiej},
    {replyJakiemu, "od jakiej strony?", "Od ", &FrameEntry::jakiej},
    {replyJakiemu, "przy jakiej okazji?", "", &FrameEntry::jakiej},
    {replyJakich, "Za jakie grzechy?", "Za ", &FrameEntry::jakie},
    {replyJakich, "W jakich miastach?", "W ", &FrameEntry::jakich},
    {replyJaki, "nad jaka rzeka?", "Nad ", &FrameEntry::jaka},
    {replyJaki, "W jaki sposób?", "W ", &FrameEntry::jaki},
    {replyJak, "Jak dojechać do domu?", "Do ", &FrameEntry::jak},
    {replyJak, "jak z tego i do tego?", "Do Z ", &FrameEntry::jak},
};

TEST(QuestionWordEcho, FrameEntriesTwoNineAndTenNeverTakeAPreposition) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.typed);
    for (int entry = 1; entry <= 10; ++entry) {
      const std::string own = utf8Of((kQuestionFrame[entry - 1].*c.column).view());
      // These three stay as they are even when the line has a preposition. For "z jakiego powodu?"
      // entry 1 becomes "Z Normalnego.", while entry 2 remains "Dlaczego się pytasz?".
      const bool bareEntry = entry == 2 || entry == 9 || entry == 10;
      EXPECT_EQ(replyOf(c.handler, c.typed, entry).drawn, bareEntry ? own : c.prefix + own)
          << "entry " << entry;
    }
  }
}

// With a prefix, the entry's own capital lands in the middle of the sentence and must be lowered.
// The last line draws entry 2, which takes no prefix and so keeps its capital.
TEST(QuestionWordEcho, PrefixedAnswerIsShownAsOneSentence) {
  EXPECT_EQ(replyOf(replyJakiego, "z jakiego powodu?", 1).shown, "Z normalnego.");
  EXPECT_EQ(replyOf(replyJakich, "Za jakie grzechy?", 1).shown, "Za normalne.");
  EXPECT_EQ(replyOf(replyJak, "Jak dojechać do domu?", 1).shown, "Do normalnie.");
  EXPECT_EQ(replyOf(replyJakich, "Za jakie grzechy?", 2).shown, "Dlaczego się pytasz?");
}

// Entries kept bare by a branch, for the lines of one handler.
struct DemonstrativeCase {
  ReplyHandler handler;
  const char* typed;
  const char* typedWithout;  // the same question word, no preposition
  const char* prefix;
  // One-based entry numbers; an empty set means that all ten entries take the prefix.
  std::set<int> bareEntries;
};

// The instrumental rows keep entries 6 to 9 bare even after "przed", which is far down the list,
// so that exclusion is not cut off after three prepositions as the genitive one is. The rows for
// "któremu", "której" and "którym" exclude nothing, though replyKomu does exclude entries for
// "czemu".
const DemonstrativeCase kDemonstrativeCases[] = {
    {replyKogo, "Z czym to się je?", "czym?", "Z ", {6, 7, 8, 9}},
    {replyKogo, "o kim mowa?", "kim?", "O ", {6, 7, 8, 9}},
    {replyKogo, "przed kim uciekasz?", "kim?", "Przed ", {6, 7, 8, 9}},
    // Genitive: the bare demonstratives skip only the first three prepositions.
    {replyKogo, "Z czego?", "czego?", "Z ", {6, 7, 8, 9}},
    {replyKogo, "Po kogo?", "kogo?", "Po ", {6, 7, 8, 9}},
    {replyKogo, "Na kogo?", "kogo?", "Na ", {6, 7, 8, 9}},
    {replyKogo, "o kogo chodzi?", "kogo?", "O ", {}},  // the fourth of the list
    {replyKogo, "Do kogo?", "kogo?", "Do ", {}},
    {replyKogo, "od kogo?", "kogo?", "Od ", {}},
    {replyKogo, "spod czego?", "czego?", "Spod ", {}},
    {replyKomu, "Po czemu?", "czemu?", "Po ", {6, 7, 8, 9}},
    {replyKomu, "Któremu z nich?", "któremu?", "Z ", {}},
    {replyKtorym, "O której godzinie?", "której?", "O ", {}},
    {replyKtorym, "Z którym?", "którym?", "Z ", {}},
};

TEST(QuestionWordEcho, DemonstrativeEntriesTakeThePrepositionsOfTheirBranch) {
  for (const DemonstrativeCase& c : kDemonstrativeCases) {
    SCOPED_TRACE(c.typed);
    for (int entry = 1; entry <= 10; ++entry) {
      // The unprefixed text comes from the handler itself, so only the prefix is under test here.
      // This works only while typedWithout leads to the same pool as typed: a different question
      // word would compare two unrelated sentences.
      const std::string own = bare(c.handler, c.typedWithout, entry);
      const std::string expected = c.bareEntries.count(entry) ? own : c.prefix + own;
      EXPECT_EQ(replyOf(c.handler, c.typed, entry).drawn, expected) << "entry " << entry;
    }
  }
}

TEST(QuestionWordEcho, GenitiveExclusionHoldsForTheFirstThreePrepositionsOnly) {
  // " z " and " od " together: entry 7 keeps only "Od ", entry 5 takes both.
  EXPECT_EQ(replyOf(replyKogo, "od kogo z was?", 7).drawn, "Od Tego?");
  // "z" stands before "od" in the list, so it is added first and ends up inside, whatever their
  // order in the question.
  EXPECT_EQ(replyOf(replyKogo, "od kogo z was?", 5).drawn, "Od Z Nie wiem.");
  EXPECT_EQ(replyOf(replyKogo, "Z czego?", 6).drawn, "Tego!");
  // "do" is the fifth preposition of the list, beyond the three the exclusion covers, so entry 6
  // takes it here but not "z" on the line above.
  EXPECT_EQ(replyOf(replyKogo, "Do kogo?", 6).shown, "Do tego!");
}

TEST(QuestionWordEcho, AnswersAsTheUserSeesThem) {
  EXPECT_EQ(replyOf(replyKogo, "Z czym to się je?", 1).shown, "Z tym.");
  EXPECT_EQ(replyOf(replyKomu, "Po czemu?", 1).shown, "Po temu.");
  EXPECT_EQ(replyOf(replyKomu, "Po czemu?", 8).shown, "Nie temu!");
  // The same sentence as on the line above, but the rule for "któremu" excludes no entry, so here
  // it takes the prefix and loses its capital.
  EXPECT_EQ(replyOf(replyKomu, "Któremu z nich?", 8).shown, "Z nie temu!");
  EXPECT_EQ(replyOf(replyKtorym, "O której godzinie?", 1).shown, "O siódmej?");
  EXPECT_EQ(replyOf(replyKtorym, "o której?", 6).shown, "O a co powiesz na to że tej?");
  EXPECT_EQ(replyOf(replyKtorym, "Z którym?", 1).shown, "Z siódmym?");
}

// The lines do contain listed prepositions, "z" and "do", "z" and "w", and "od", so a handler that
// ran the echo would fail. The two replyAgreement lines reach different pools, the yes-or-no one
// and the one for the person meant, which is why each is compared with its own plain line.
TEST(QuestionWordEcho, DativePronounsAndAgreementNeverTakeAPreposition) {
  for (int entry = 1; entry <= 10; ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(replyOf(replyJakiego, "idę z nimi do kina", entry).drawn,
              bare(replyJakiego, "daj mi to", entry));
    EXPECT_EQ(replyOf(replyAgreement, "tak, z tobą w domu", entry).drawn,
              bare(replyAgreement, "tak", entry));
    EXPECT_EQ(replyOf(replyAgreement, "jego? od ciebie?", entry).drawn,
              bare(replyAgreement, "jego", entry));
  }
}

}  // namespace
