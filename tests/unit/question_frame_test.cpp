// The shared frame of answers to "what kind of" questions: each handler
// answers from its own form of it, entry by entry.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/reply_chain.h"
#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/handlers.h"
#include "topics/question_frame.h"

namespace {

// Ties a question word to the column of the frame table it must answer from. The pointer to member
// lets one loop read the expected text of any form.
struct Form {
  ReplyHandler handler;
  const char* typed;
  Sentence FrameEntry::*column;
};

// Three of the handlers serve two forms each, so for them the typed word decides the column:
// replyJakiemu must tell "jakiemu" from "jakiej", although both reach the same function.
constexpr Form kForms[] = {
    {replyJakiego, "jakiego?", &FrameEntry::jakiego},
    {replyJakiemu, "jakiemu?", &FrameEntry::jakiemu},
    {replyJakiemu, "jakiej?", &FrameEntry::jakiej},
    {replyJakich, "jakie?", &FrameEntry::jakie},
    {replyJakich, "jakich?", &FrameEntry::jakich},
    {replyJaki, "jaka?", &FrameEntry::jaka},
    {replyJaki, "jaki?", &FrameEntry::jaki},
    {replyJak, "jak?", &FrameEntry::jak},
};

// Calls the handler directly, outside the chain, with the draw fixed to one entry. The reset comes
// before the script so that a call starts without leftovers of the previous one. None of the lines
// in kForms holds a preposition, so the text comes back without a prefix.
std::string drawn(const Form& form, int entry) {
  fake::reset();
  fake::scriptPicks({entry});
  ConversationState s = stateForLine(form.typed);
  form.handler(s);
  return utf8Of(s.ReplyText);
}

// Entries are counted from 1 as the draw counts them, while the table is indexed from 0: entry 10
// is row 9. An entry of 0 would read in front of the table.
std::string frameText(int entry, Sentence FrameEntry::*column) {
  return utf8Of((kQuestionFrame[entry - 1].*column).view());
}

TEST(QuestionFrame, EachQuestionWordAnswersFromItsOwnForm) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.typed);
    // Comparing with the table cannot show that two of its rows read the same; the size of this
    // set does.
    std::set<std::string> distinct;
    for (int entry = 1; entry <= 10; ++entry) {
      const std::string reply = drawn(form, entry);
      EXPECT_EQ(reply, frameText(entry, form.column)) << "entry " << entry;
      distinct.insert(reply);
    }
    EXPECT_EQ(distinct.size(), 10u);
  }
}

TEST(QuestionFrame, EntryTwoIsOneSentenceForEveryForm) {
  for (const Form& form : kForms) EXPECT_EQ(drawn(form, 2), "Dlaczego się pytasz?") << form.typed;
}

struct Quoted {
  const char* typed;
  int entry;
  const char* text;
};

// Written out as literals because the test above takes its expectation from the table itself and
// would accept a misspelt row. The forms are not pure substitutions: entry 10 for "jak?" ends in
// "wiesz jak to zrobić", where the other forms end in the question word alone.
constexpr Quoted kQuoted[] = {
    {"jakiego?", 1, "Normalnego."},
    {"jakiego?", 3, "Jak to jakiego?"},
    {"jakiego?", 4, "Takiego jak zwykle."},
    {"jakiego?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jakiego."},
    {"jakiego?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jakiego."},
    {"jakiemu?", 1, "Normalnemu."},
    {"jakiemu?", 3, "Jak to jakiemu?"},
    {"jakiemu?", 4, "Takiemu jak zwykle."},
    {"jakiemu?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jakiemu."},
    {"jakiemu?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jakiemu."},
    {"jakiej?", 1, "Normalnej."},
    {"jakiej?", 3, "Jak to jakiej?"},
    {"jakiej?", 4, "Takiej jak zwykle."},
    {"jakiej?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jakiej."},
    {"jakiej?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jakiej."},
    {"jakie?", 1, "Normalne."},
    {"jakie?", 3, "Jak to jakie?"},
    {"jakie?", 4, "Takie jak zwykle."},
    {"jakie?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jakie."},
    {"jakie?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jakie."},
    {"jakich?", 1, "Normalnych."},
    {"jakich?", 3, "Jak to jakich?"},
    {"jakich?", 4, "Takich jak zwykle."},
    {"jakich?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jakich."},
    {"jakich?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jakich."},
    {"jaka?", 1, "Normalna."},
    {"jaka?", 3, "Jak to jaka?"},
    {"jaka?", 4, "Taka jak zwykle."},
    {"jaka?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jaka."},
    {"jaka?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jaka."},
    {"jaki?", 1, "Normalny."},
    {"jaki?", 3, "Jak to jaki?"},
    {"jaki?", 4, "Taki jak zwykle."},
    {"jaki?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jaki."},
    {"jaki?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jaki."},
    {"jak?", 1, "Normalnie."},
    {"jak?", 3, "Jak to jak?"},
    {"jak?", 6, "Powoli."},
    {"jak?", 9, "Dziwi mnie, że się pytasz, przecież wiesz jak."},
    {"jak?", 10, "To ty nie wiesz? Dałbym słowo, że wiesz jak to zrobić."},
};

TEST(QuestionFrame, FixedSentencesStandAsWritten) {
  for (const Quoted& q : kQuoted) {
    SCOPED_TRACE(q.typed);
    fake::reset();
    fake::scriptPicks({q.entry});
    // This goes through the whole chain, not straight to a handler, so it also fails if an earlier
    // link takes the line and answers from its own pool.
    const ChainAnswer a = answerTo(q.typed);
    EXPECT_EQ(a.reply, q.text) << "entry " << q.entry;
  }
}

}  // namespace
