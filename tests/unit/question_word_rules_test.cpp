// The rules of each question-word handler, called on its own: which rule a
// line takes, or that the handler leaves the turn alone.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/reply_chain.h"
#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/handlers.h"

namespace {

// The first entry serves as the mark of a rule: within one handler the pools begin with different
// sentences, so that text tells which rule was taken.
struct Case {
  ReplyHandler handler;
  const char* typed;
  const char* entry1;  // entry 1 of the rule's pool; nullptr: no rule holds
};

// Triggers are found inside longer words too: "niczym" holds "czym" and "komunikacja" holds
// "komu". That is why the order of rules and links matters. replyJakich called alone answers
// "jakiego" because "jakie" is part of it, so in the chain replyJakiego has to stand before it.
// Where a line holds the triggers of two rules of one handler, the rule tested first wins: "czemu
// i któremu" gives "Temu.".
constexpr Case kCases[] = {
    // Dative pronouns, then "jakiego".
    {replyJakiego, "daj mi to", "Może mi?"},
    {replyJakiego, "daj mi", nullptr},                 // "mi " needs the space behind it
    {replyJakiego, "idę z nimi do kina", "Może mi?"},  // and takes no preposition
    {replyJakiego, "moje dzieci są małe", "Może mi?"},
    {replyJakiego, "komuś", "Może mi?"},
    {replyJakiego, "komunikacja", "Może mi?"},
    {replyJakiego, "przy tobie", "Może mi?"},
    {replyJakiego, "wyobraź sobie", "Może mi?"},
    {replyJakiego, "jakiego mi dasz?", "Może mi?"},
    {replyJakiego, "jakiegoś", "Normalnego."},
    {replyJakiego, "jakiemu", nullptr},
    {replyJakiego, "jakiej", nullptr},
    {replyJakiego, "jaki", nullptr},
    {replyJakiemu, "jakiemuś", "Normalnemu."},
    {replyJakiemu, "jakiejś", "Normalnej."},
    {replyJakiemu, "jakiemu i jakiej?", "Normalnemu."},
    {replyJakiemu, "jakiego", nullptr},
    {replyJakiemu, "jakie", nullptr},
    {replyJakich, "jakieś", "Normalne."},
    {replyJakich, "jakichś", "Normalnych."},
    {replyJakich, "jakie i jakich?", "Normalne."},
    {replyJakich, "jakiego", "Normalne."},  // on its own it sees "jakie" in it
    {replyJakich, "jaki", nullptr},
    {replyJaki, "jakaś", "Normalna."},
    {replyJaki, "jakiś", "Normalny."},
    {replyJaki, "jakim", "Normalny."},
    {replyJaki, "jaka i jaki?", "Normalna."},
    {replyJaki, "jaką", nullptr},
    {replyJaki, "jak", nullptr},
    {replyJak, "jak tam?", "Normalnie."},
    {replyJak, "jako tako", "Normalnie."},
    {replyJak, "jakoś to będzie", "Normalnie."},
    {replyJak, "dwojako", "Normalnie."},  // inside a word too
    {replyJak, "tak", nullptr},
    // Instrumental, then genitive.
    {replyKogo, "niczym", "Tym."},
    {replyKogo, "czymś", "Tym."},
    {replyKogo, "wszystkim", "Tym."},
    {replyKogo, "kogoś", "Tego."},
    {replyKogo, "czegoś", "Tego."},
    {replyKogo, "kto?", nullptr},
    {replyKogo, "co?", nullptr},
    // "czemu" or "komu", then "któremu".
    {replyKomu, "Czemu?", "Temu."},
    {replyKomu, "czemuż", "Temu."},
    {replyKomu, "komu to dasz?", "Temu."},  // on its own; the chain answers it earlier
    {replyKomu, "Któremu?", "Siódmemu?"},
    {replyKomu, "któremu psu?", "Siódmemu?"},  // no "komu" in "któremu"
    {replyKomu, "czemu i któremu", "Temu."},
    {replyKomu, "kto?", nullptr},
    // "której", then "którym".
    {replyKtorym, "której?", "Siódmej?"},
    {replyKtorym, "którym?", "Siódmym?"},
    {replyKtorym, "którymś", "Siódmym?"},
    {replyKtorym, "której i którym", "Siódmej?"},
    {replyKtorym, "który?", nullptr},
    {replyKtorym, "którą?", nullptr},
    {replyKtorym, "któregoś", nullptr},
    {replyKtorym, "któremu", nullptr},
    // Yes or no, then the person meant.
    {replyAgreement, "owszem", "Zdecyduj się."},
    {replyAgreement, "jasne", "Zdecyduj się."},
    {replyAgreement, "dobra", "Zdecyduj się."},
    {replyAgreement, "dobrze", "Zdecyduj się."},
    {replyAgreement, "ee", "Zdecyduj się."},
    {replyAgreement, "aaa", "Zdecyduj się."},
    {replyAgreement, "także", "Zdecyduj się."},
    {replyAgreement, "ładnie", "Zdecyduj się."},
    {replyAgreement, "pisanie", "Zdecyduj się."},
    {replyAgreement, "naturalnie", "Zdecyduj się."},
    {replyAgreement, "No", "Zdecyduj się."},
    {replyAgreement, "to no", "Zdecyduj się."},
    {replyAgreement, "nie jego", "Zdecyduj się."},
    {replyAgreement, "mnie", "Zdecyduj się."},
    {replyAgreement, "jego brat", "Może mnie?"},
    {replyAgreement, "kogo?", "Może mnie?"},  // on its own; the chain answers it earlier
    {replyAgreement, "pewno", nullptr},       // " no" needs a space in front
    {replyAgreement, "na pewno", nullptr},
    {replyAgreement, "ok", nullptr},
};

TEST(QuestionWordRules, EachLineTakesItsRule) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    // The state starts with a score of 20 and a pick number of 7, values that make an untouched
    // turn recognisable.
    const ConversationState s = firstEntryAnswer(c.handler, c.typed);
    // A handler that declines must leave no trace, since the chain then offers the same state to
    // the next link: no text, no change of score or pick, and not even a draw, which would use up
    // a scripted number.
    if (c.entry1 == nullptr) {
      EXPECT_TRUE(isEmpty(s.ReplyText));
      EXPECT_EQ(s.MoodScore, 20);
      EXPECT_EQ(s.PickNumber, 7);
      EXPECT_TRUE(fake::platform().drawBounds.empty());
    } else {
      EXPECT_EQ(utf8Of(s.ReplyText), c.entry1);
      // The starting 20 plus the 5 points that an answer from these handlers adds.
      EXPECT_EQ(s.MoodScore, 25);
      // Comparing the whole list checks two things: there was exactly one draw, and it was over
      // ten entries.
      EXPECT_EQ(fake::platform().drawBounds, std::vector<int>{10});
    }
    // Holds for both outcomes: whether or not a rule applies, none of these lines may end the
    // conversation.
    EXPECT_FALSE(s.ExitRequested);
  }
}

}  // namespace

namespace {

// Fixes the draw to one entry and returns the raw reply, before finishReply. The lines passed to
// it here hold no preposition, so the text is the pool entry itself.
std::string drawn(ReplyHandler handler, const char* typed, int entry) {
  fake::reset();
  fake::scriptPicks({entry});
  ConversationState s = stateForLine(typed);
  handler(s);
  return utf8Of(s.ReplyText);
}

// The typed line selects the pool, because a handler with two rules has one for each.
struct PoolCase {
  ReplyHandler handler;
  const char* typed;
};

// Handlers with two pools of their own appear twice, once for each rule. replyJakiego is listed
// only for its dative pronouns; its other rule answers from the shared question frame.
constexpr PoolCase kPools[] = {
    {replyJakiego, "daj mi to"}, {replyKogo, "kim?"},     {replyKogo, "kogo?"},
    {replyKomu, "czemu?"},       {replyKomu, "któremu?"}, {replyKtorym, "której?"},
    {replyKtorym, "którym?"},    {replyAgreement, "tak"}, {replyAgreement, "jego"},
};

TEST(QuestionWordRules, EveryPoolHoldsTenDifferentSentences) {
  for (const PoolCase& p : kPools) {
    SCOPED_TRACE(p.typed);
    std::set<std::string> distinct;
    // The set drops repeats, so two entries with the same text leave fewer than ten. An entry that
    // came out empty would still count as one sentence, so this shows difference and not content.
    for (int entry = 1; entry <= 10; ++entry) distinct.insert(drawn(p.handler, p.typed, entry));
    EXPECT_EQ(distinct.size(), 10u);
  }
}

// "któremu" and "czemu" are answered by two rules of the same handler, and seven of the ten
// sentences agree. A mix-up of the pools would therefore go unnoticed on most draws; entries 1, 2
// and 4 are the ones that tell them apart.
TEST(QuestionWordRules, OrdinalAndDemonstrativeDativesShareAllButThreeEntries) {
  for (const int entry : {3, 5, 6, 7, 8, 9, 10})
    EXPECT_EQ(drawn(replyKomu, "któremu?", entry), drawn(replyKomu, "czemu?", entry)) << entry;
  // Checked as unequal so that the test also fails if both rules come to answer from one pool,
  // which the equalities above would accept.
  for (const int entry : {1, 2, 4})
    EXPECT_NE(drawn(replyKomu, "któremu?", entry), drawn(replyKomu, "czemu?", entry)) << entry;
  EXPECT_EQ(drawn(replyKomu, "któremu?", 2), "Na pewno nie pierwszemu.");
  EXPECT_EQ(drawn(replyKomu, "któremu?", 4), "Temu lub tamtemu.");
}

// The two sentences are reached through different handlers, so a change to entry 3 or 4 on one
// side has to be made on the other as well.
TEST(QuestionWordRules, WhichOneInTheInstrumentalSharesTwoAnswersWithWithWhom) {
  for (const int entry : {3, 4})
    EXPECT_EQ(drawn(replyKtorym, "którym?", entry), drawn(replyKogo, "kim?", entry)) << entry;
}

struct Quoted {
  ReplyHandler handler;
  const char* typed;
  int entry;
  const char* text;
};

// The handler matters as much as the word: "komu?" given to replyJakiego reaches the dative
// pronoun pool, while replyKomu would answer the same word from the "Temu." pool. Some neighbours
// differ in little more than a mark, such as "Tego!" at 6 and "Tego?" at 7, so a shift by one
// entry shows up here.
constexpr Quoted kQuoted[] = {
    {replyJakiego, "komu?", 5, "Nie wiem komu..."},
    {replyJakiego, "komu?", 7, "Mi, czy sobie?"},
    {replyKogo, "kim?", 6, "Na pewno tym?"},
    {replyKogo, "kim?", 7, "Jak to, tym?"},
    {replyKogo, "kim?", 8, "A może innym?"},
    {replyKogo, "kim?", 9, "A nie lepiej innym?"},
    {replyKogo, "kogo?", 5, "Nie wiem."},
    {replyKogo, "kogo?", 6, "Tego!"},
    {replyKogo, "kogo?", 7, "Tego?"},
    {replyKogo, "kogo?", 8, "Tamtego!"},
    {replyKogo, "kogo?", 9, "Tamtego..."},
    {replyKomu, "czemu?", 6, "A co powiesz na temu?"},
    {replyKomu, "czemu?", 7, "Może temu?"},
    {replyKomu, "czemu?", 8, "Nie temu!"},
    {replyKomu, "czemu?", 9, "Chyba najlepiej temu."},
    {replyKtorym, "której?", 2, "Na pewno nie pierwszej."},
    {replyKtorym, "której?", 6, "A co powiesz na to że tej?"},
    {replyKtorym, "którym?", 8, "Nie tym!"},
    {replyAgreement, "tak", 5, "Ja też tak sądzę."},
    {replyAgreement, "tak", 8, "Jesteś pewien?"},
    {replyAgreement, "jego", 4, "Ciebie?"},
    {replyAgreement, "jego", 7, "Pomyśl dwa razy i powiedz jeszcze raz."},
};

TEST(QuestionWordRules, FixedSentencesStandAsWritten) {
  for (const Quoted& q : kQuoted) {
    SCOPED_TRACE(q.typed);
    // An exact comparison, punctuation and capitals included, because the text has not yet passed
    // through finishReply.
    EXPECT_EQ(drawn(q.handler, q.typed, q.entry), q.text) << "entry " << q.entry;
  }
}

}  // namespace
