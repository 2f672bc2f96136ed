// The question-word handlers in the whole chain: which link answers a line
// that holds words of several, and the answer the user gets.
//
// Every line here holds no word of the topics that come before the question
// words (names, places, talk, computers, insults and the like), so the
// expected link is the same whichever of those topics are in the chain.
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/chain.h"
#include "topics/handlers.h"

namespace {

struct Case {
  const char* typed;
  ReplyHandler link;
  const char* reply;  // entry 1 of the answering pool, with any prefixes
};

constexpr Case kCases[] = {
    // The longer form of "jaki" wins over every shorter form it holds.
    {"jakiego?", replyJakiego, "Normalnego."},
    {"jakiegoś", replyJakiego, "Normalnego."},
    {"Z jakiego powodu?", replyJakiego, "Z Normalnego."},
    {"jakiemu?", replyJakiemu, "Normalnemu."},
    {"Po jakiemu?", replyJakiemu, "Po Normalnemu."},
    {"jakiej?", replyJakiemu, "Normalnej."},
    {"w jakiej szkole?", replyJakiemu, "W Normalnej."},
    {"jakiemu i jakiej?", replyJakiemu, "Normalnemu."},
    {"Jakie masz oczy?", replyJakich, "Normalne."},
    {"jakież", replyJakich, "Normalne."},
    {"Jakich ludzi lubisz?", replyJakich, "Normalnych."},
    {"Za jakie grzechy?", replyJakich, "Za Normalne."},
    {"Jaka jest pogoda?", replyJaki, "Normalna."},
    {"jaki?", replyJaki, "Normalny."},
    {"jakikolwiek", replyJaki, "Normalny."},
    {"jaka i jaki?", replyJaki, "Normalna."},
    {"O jakim filmie?", replyJaki, "O Normalny."},  // holds "kim" too
    {"jakimi?", replyJaki, "Normalny."},
    {"jaką?", replyJak, "Normalnie."},  // ą is no a
    {"jak?", replyJak, "Normalnie."},
    {"jakby", replyJak, "Normalnie."},
    {"tak jak", replyJak, "Normalnie."},
    {"Jak to zrobić?", replyJak, "Normalnie."},
    {"Jak dojechać do domu?", replyJak, "Do Normalnie."},
    // The dative pronouns come first of all question words.
    {"jakimi drogami?", replyJakiego, "Może mi?"},  // "jakimi " ends in "mi "
    {"jakiego mi dasz?", replyJakiego, "Może mi?"},
    {"jak ci idzie?", replyJakiego, "Może mi?"},
    {"o jakiej porze ci pasuje?", replyJakiego, "Może mi?"},
    {"czemu mi to robisz?", replyJakiego, "Może mi?"},
    {"komu?", replyJakiego, "Może mi?"},
    {"komu to dasz?", replyJakiego, "Może mi?"},
    {"Któremu z nich? Komu?", replyJakiego, "Może mi?"},
    {"nikomu", replyJakiego, "Może mi?"},
    {"kogo i komu?", replyJakiego, "Może mi?"},
    // Pronouns and demonstratives.
    {"Kim jesteś?", replyKogo, "Tym."},
    {"Czym jedziesz?", replyKogo, "Tym."},
    {"z kim?", replyKogo, "Z Tym."},
    {"Z kim rozmawiam?", replyKogo, "Z Tym."},  // neither talk nor pleasure
    {"takim", replyKogo, "Tym."},
    {"kim i kogo?", replyKogo, "Tym."},
    {"Kogo lubisz?", replyKogo, "Tego."},
    {"Czego szukasz?", replyKogo, "Tego."},
    {"nikogo", replyKogo, "Tego."},
    {"kogo?", replyKogo, "Tego."},  // never reaches agreement
    {"nie kogo", replyKogo, "Tego."},
    {"Czemu nie?", replyKomu, "Temu."},
    {"dzięki czemu?", replyKomu, "Temu."},
    {"Któremu?", replyKomu, "Siódmemu?"},
    {"Któremu z nich?", replyKomu, "Z Siódmemu?"},
    {"czemu i któremu", replyKomu, "Temu."},
    {"O której godzinie?", replyKtorym, "O Siódmej?"},
    {"W którym roku?", replyKtorym, "W Siódmym?"},
    {"którymi", replyKtorym, "Siódmym?"},
    {"której i którym", replyKtorym, "Siódmej?"},
    {"której nie", replyKtorym, "Siódmej?"},
    // Words of two neighbouring links: the earlier one answers.
    {"Jak to z kim?", replyJak, "Z Normalnie."},
    {"Czego i czemu?", replyKogo, "Tego."},
    {"Czemu o której?", replyKomu, "O Temu."},
    // Agreement and refusal, last before the fallback.
    {"tak", replyAgreement, "Zdecyduj się."},
    {"nie", replyAgreement, "Zdecyduj się."},
    {"taki", replyAgreement, "Zdecyduj się."},  // no "jaki" in it
    {"mnie", replyAgreement, "Zdecyduj się."},
    {"napewno", replyAgreement, "Zdecyduj się."},
    {"no", replyAgreement, "Zdecyduj się."},
    {"nowy", replyAgreement, "Zdecyduj się."},
    {"eee", replyAgreement, "Zdecyduj się."},
    {"zaawansowany", replyAgreement, "Zdecyduj się."},
    {"tak, ciebie", replyAgreement, "Zdecyduj się."},
    {"jego brat", replyAgreement, "Może mnie?"},
    {"dla ciebie", replyAgreement, "Może mnie?"},
    {"który?", replyFallback, "Co takiego?"},
    {"którą?", replyFallback, "Co takiego?"},
    {"na pewno", replyFallback, "Co takiego?"},
    {"ok", replyFallback, "Co takiego?"},
    {"o nim", replyFallback, "Co takiego?"},
    // A greeting comes before every question word.
    {"cześć, jak tam?", replyGreeting, "Cześć."},
    {"jak sie masz", replyGreeting, "Cześć."},  // the farewell: "sie" and "ma"
};

TEST(QuestionWordChain, EachLineIsAnsweredByItsLink) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    fake::reset();
    fake::scriptPicks({1});
    const ChainAnswer a = answerTo(c.typed);
    EXPECT_EQ(a.link, c.link);
    EXPECT_EQ(a.reply, c.reply);
  }
}

TEST(QuestionWordChain, EveryQuestionWordAnswerRaisesTheScoreByFive) {
  for (const Case& c : kCases) {
    if (c.link == replyFallback || c.link == replyGreeting) continue;
    SCOPED_TRACE(c.typed);
    for (const Tier tier : {Tier::Hostile, Tier::Neutral, Tier::Friendly}) {
      fake::reset();
      fake::scriptPicks({1});
      const ChainAnswer a = answerTo(c.typed, tier);
      EXPECT_EQ(a.moodChange, 5);
      EXPECT_EQ(a.reply, c.reply) << "the reply does not depend on the tier";
      EXPECT_EQ(fake::platform().drawBounds, std::vector<int>{10});
    }
  }
}

}  // namespace
