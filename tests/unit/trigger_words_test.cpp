// Every trigger word of the topic handlers, typed the way a user would type
// it, fires its own rule; inside one handler the earlier rule wins; a line
// without a trigger leaves the state as it was.
#include <gtest/gtest.h>

#include "engine/reply_chain.h"
#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/handlers.h"

namespace {

// A rule is known by its score change and the neutral variant of its
// first entry.
struct Rule {
  // Added to a score that starts at 20: an insult at -30 must leave -10. Zero is kept for kNone,
  // since the test tells "no answer" by it.
  int mood;
  // Needed beside the score because rules of one handler can share a change: place and write are
  // both 5, school and hardware both -5.
  const char* firstEntry;
};

// The handler stays silent: no reply, no score change and no draw.
constexpr Rule kNone{0, ""};
// A part of the phrase is not enough: "z kim gadam" fires, while "kim gadam", "zkim gadam" and "z
// kim rozmawiam" do not.
constexpr Rule kName{20, "Jestem komputerem (tylko nikomu nie mów!)."};
// Words are found by their letters, not as whole words, so "chwileczkę" counts for the "ile"
// inside it. With "imię" in the same line the name rule wins.
constexpr Rule kCount{5, "Trzydzieści."};
// Polish letters are not interchangeable with plain ones: "dokąd" fires and "dokad" does not. The
// rule comes before writing, as "gdzie to zapisz" shows.
constexpr Rule kPlace{5, "Tam gdzie zwykle."};
constexpr Rule kWrite{5, "Nie mam o czym pisać."};
// Tested before talking, so "powiedz, umiesz pisać?", which has words of both, is answered as
// writing.
constexpr Rule kWriting{5, "Pisać każdy może."};
constexpr Rule kTalking{5, "O czym?"};
constexpr Rule kWellBeing{30, "Całkiem nieźle."};
// "bo tak" fires but "no bo" does not: the prepared line gets a space in front and none at the
// end, so what follows the word matters.
constexpr Rule kReason{5, "Niezupełnie rozumiem dlaczego..."};
constexpr Rule kInsult{-30, "Oczekuję przeprosin."};
// The listed word is " po co" with its leading space. "po co" at the start of a line gets that
// space when the line is prepared; "napo co" never has it. An insult in the same line wins, as in
// "dlaczego jesteś głupi?".
constexpr Rule kWhy{5, "Bo tak."};
// The first of the three rules of replyComputer: "monitor w szkołach" is school, but "monitor w
// szkole" is hardware because "szkole" is no trigger.
constexpr Rule kSchool{-5, "Nie mów mi nic o szkole."};
constexpr Rule kHardware{-5, "Mówisz o moim częściach."};
// Last in its handler, so "komputer ma nowy monitor" is hardware. "czy ty wiesz" fires and "a ty?"
// does not, as no space follows the "ty" there.
constexpr Rule kAddress{5, "Tak, słucham."};
// Comes before news: "co słychać w windows?" is answered as software.
constexpr Rule kSoftware{-5, "Bez softwaru, komputer nie spełnia swojej roli."};
constexpr Rule kNews{20, "Na giełdzie w porządku."};
// "mam kota" and "trzymam" fire, "ja mam" and "mama" do not. Against knowledge this rule wins, as
// in "nie wiem co robię".
constexpr Rule kStatement{5, "I jak z tym żyjesz?"};
constexpr Rule kKnowledge{10, "Co wiesz?"};
// Typed capitals make no difference, since the line is folded to lower case. Praise is tested
// before apology, so "przepraszam imrika" is praise.
constexpr Rule kPraise{10, "Imrik rządzi!."};
// "spoko" fires while "uspokój się" does not, its ó being another letter than o.
constexpr Rule kApology{20, "Ok. Przyjmuję przeprosiny."};
constexpr Rule kVulgar{-30, "Nie denerwuj mnie!"};
constexpr Rule kWhat{5, "Jajco."};
// Wins over an advance in the same line: "kiedy seks?" is a time question.
constexpr Rule kTime{5, "Wczoraj."};
constexpr Rule kAdvance{10, "Ty zboczeńcu!"};

// The handler is called directly and not through the chain, so a row says nothing about which
// handler would answer the user first.
struct Case {
  ReplyHandler handler;
  const char* typed;
  Rule rule;
};

// Grouped by handler. Rows with kNone are near misses that mark where a trigger ends, some of them
// belonging to another handler: "pisać" is silent in replyPlaceOrWrite, and "dlaczego" is silent
// in replyWellBeing but a why-question in replyInsult. The last row or rows of a group often hold
// words of two rules, to fix which is tested first.
constexpr Case kCases[] = {
    {replyNameOrCount, "jak się nazywasz", kName},
    {replyNameOrCount, "twoje imię", kName},
    {replyNameOrCount, "imie", kNone},
    {replyNameOrCount, "z kim gadam", kName},
    {replyNameOrCount, "z kim mam przyjemność", kName},
    {replyNameOrCount, "z kim rozmawiam", kNone},
    {replyNameOrCount, "kim gadam", kNone},
    {replyNameOrCount, "zkim gadam", kNone},
    {replyNameOrCount, "z nim gadam", kNone},
    {replyNameOrCount, "ile masz imion", kCount},
    {replyNameOrCount, "chwileczkę", kCount},
    {replyNameOrCount, "twoje imię? ile?", kName},

    {replyPlaceOrWrite, "gdziekolwiek", kPlace},
    {replyPlaceOrWrite, "dokąd", kPlace},
    {replyPlaceOrWrite, "dokad", kNone},
    {replyPlaceOrWrite, "zapisz", kWrite},
    {replyPlaceOrWrite, "skrobnij coś", kWrite},
    {replyPlaceOrWrite, "smarkacz", kWrite},
    {replyPlaceOrWrite, "pisać", kNone},
    {replyPlaceOrWrite, "gdzie to zapisz", kPlace},

    {replyWritingOrTalking, "napisać", kWriting},
    {replyWritingOrTalking, "skrobać", kWriting},
    {replyWritingOrTalking, "smarować", kWriting},
    {replyWritingOrTalking, "pogadajmy", kTalking},
    {replyWritingOrTalking, "odpowiedz", kTalking},
    {replyWritingOrTalking, "mówisz", kTalking},
    {replyWritingOrTalking, "rzeknij", kTalking},
    {replyWritingOrTalking, "mowisz", kNone},
    {replyWritingOrTalking, "powiedz, umiesz pisać?", kWriting},

    {replyWellBeing, "jak leci", kWellBeing},
    {replyWellBeing, "jak się masz", kWellBeing},
    {replyWellBeing, "się masz", kNone},
    {replyWellBeing, "dlatego", kReason},
    {replyWellBeing, "ponieważ", kReason},
    {replyWellBeing, "bo tak", kReason},
    {replyWellBeing, "no bo", kNone},
    {replyWellBeing, "przypuszczam", kReason},
    {replyWellBeing, "sądzę", kReason},
    {replyWellBeing, "stwierdzam", kReason},
    {replyWellBeing, "pomyśl", kReason},
    {replyWellBeing, "dlaczego", kNone},
    {replyWellBeing, "jak się masz, bo pytam", kWellBeing},

    {replyInsult, "baranie", kInsult},
    {replyInsult, "głupstwo", kInsult},
    {replyInsult, "kretynie", kInsult},
    {replyInsult, "fiutek", kInsult},
    {replyInsult, "ty palant", kInsult},
    {replyInsult, "kutasie", kInsult},
    {replyInsult, "debilu", kInsult},
    {replyInsult, "małpka", kInsult},
    {replyInsult, "leszczu", kInsult},
    {replyInsult, "fikasz?", kInsult},
    {replyInsult, "dostaniesz w banię", kInsult},
    {replyInsult, "zamknij dziób", kInsult},
    {replyInsult, "mazaku", kInsult},
    {replyInsult, "dupo", kInsult},
    {replyInsult, "dupku", kInsult},
    {replyInsult, "wsiórze", kInsult},
    {replyInsult, "chuj", kInsult},
    {replyInsult, "pizdo", kInsult},
    {replyInsult, "kurwo", kInsult},
    {replyInsult, "świnia", kInsult},
    {replyInsult, "Ty świnio!", kInsult},  // the stem holds every ending
    {replyInsult, "świnie", kInsult},
    {replyInsult, "chamie", kInsult},
    {replyInsult, "dlaczego", kWhy},
    {replyInsult, "po co", kWhy},
    {replyInsult, "a po co?", kWhy},
    {replyInsult, "napo co", kNone},
    {replyInsult, "dlaczego jesteś głupi?", kInsult},

    {replyComputer, "szkół", kSchool},
    {replyComputer, "szkoła", kSchool},
    {replyComputer, "klasówka", kSchool},
    {replyComputer, "lekcja", kSchool},
    {replyComputer, "nauka", kSchool},
    {replyComputer, "w szkole", kNone},
    {replyComputer, "monitor", kHardware},
    {replyComputer, "myszka", kHardware},
    {replyComputer, "klawiatura", kHardware},
    {replyComputer, "procesor", kHardware},
    {replyComputer, "dyskusja", kHardware},
    {replyComputer, "pentium", kHardware},
    {replyComputer, "xt", kHardware},
    {replyComputer, "80286", kHardware},
    {replyComputer, "386", kHardware},
    {replyComputer, "586", kHardware},
    {replyComputer, "komputerze", kAddress},
    {replyComputer, "486", kAddress},
    {replyComputer, "ty jesteś", kAddress},
    {replyComputer, "czy ty wiesz", kAddress},
    {replyComputer, "a ty?", kNone},
    {replyComputer, "u pana w domu", kAddress},
    {replyComputer, "spanie", kAddress},
    {replyComputer, "szefie", kAddress},
    {replyComputer, "mój pc", kAddress},
    {replyComputer, "maszyno", kAddress},
    {replyComputer, "komputer ma nowy monitor", kHardware},
    {replyComputer, "szkolny komputer", kAddress},
    {replyComputer, "monitor w szkole", kHardware},
    {replyComputer, "monitor w szkołach", kSchool},

    {replySoftware, "dosłownie", kSoftware},
    {replySoftware, "windows", kSoftware},
    {replySoftware, "pascal", kSoftware},
    {replySoftware, "asembler", kSoftware},
    {replySoftware, "assembler", kSoftware},
    {replySoftware, "c++", kSoftware},
    {replySoftware, "c+", kNone},
    {replySoftware, "cpp", kNone},
    {replySoftware, "programowanie", kSoftware},
    {replySoftware, "softu", kSoftware},
    {replySoftware, "microsoft", kSoftware},
    {replySoftware, "co słychać?", kNews},
    {replySoftware, "co slychac?", kNone},
    {replySoftware, "co się dzieje", kNews},
    {replySoftware, "co słychać w windows?", kSoftware},

    {replySelfStatement, "mam kota", kStatement},
    {replySelfStatement, "ja mam", kNone},
    {replySelfStatement, "mama", kNone},
    {replySelfStatement, "trzymam", kStatement},
    {replySelfStatement, "używam", kStatement},
    {replySelfStatement, "jestem", kStatement},
    {replySelfStatement, "byłem", kStatement},
    {replySelfStatement, "przeżyj", kStatement},
    {replySelfStatement, "kochanie", kStatement},
    {replySelfStatement, "śmierdzisz", kStatement},
    {replySelfStatement, "smierdzisz", kNone},
    {replySelfStatement, "żygam", kStatement},
    {replySelfStatement, "srać", kStatement},
    {replySelfStatement, "robię", kStatement},
    {replySelfStatement, "nie rozumiem", kStatement},
    {replySelfStatement, "sąsiedzi", kStatement},
    {replySelfStatement, "stoję", kStatement},
    {replySelfStatement, "postój", kNone},
    {replySelfStatement, "sikam", kStatement},
    {replySelfStatement, "posikałem", kNone},
    {replySelfStatement, "nie wiem", kKnowledge},
    {replySelfStatement, "wiesz", kKnowledge},
    {replySelfStatement, "wiedziałem", kKnowledge},
    {replySelfStatement, "wiedziałbym", kKnowledge},
    {replySelfStatement, "oni wiedzą", kKnowledge},
    {replySelfStatement, "nie wiem co robię", kStatement},

    {replyApology, "Imrik", kPraise},
    {replyApology, "dzięki imrikowi", kPraise},
    {replyApology, "przepraszam imrika", kPraise},
    {replyApology, "przepraszam", kApology},
    {replyApology, "sorry", kApology},
    {replyApology, "sory", kApology},
    {replyApology, "sorki", kApology},
    {replyApology, "spoko", kApology},
    {replyApology, "uspokój się", kNone},
    {replyApology, "wybaczysz mi?", kApology},
    {replyApology, "zmiłuj się", kApology},
    {replyApology, "przebaczam", kApology},

    {replyVulgar, "jajco", kVulgar},
    {replyVulgar, "pierdolić", kVulgar},
    {replyVulgar, "wykopać", kVulgar},
    {replyVulgar, "kopac", kNone},
    {replyVulgar, "gówno", kVulgar},
    {replyVulgar, "gowno", kNone},
    {replyVulgar, "guwno", kVulgar},
    {replyVulgar, "spieprzaj", kVulgar},
    {replyVulgar, "pierdzielisz", kVulgar},
    {replyVulgar, "zabij", kVulgar},
    {replyVulgar, "jajo", kVulgar},
    {replyVulgar, "jajko", kNone},
    {replyVulgar, "wypierdalaj", kVulgar},
    {replyVulgar, "jebać", kVulgar},
    {replyVulgar, "walizka", kVulgar},
    {replyVulgar, "co robisz?", kWhat},

    {replyWish, "kiedyś", kTime},
    {replyWish, "niekiedy", kTime},
    {replyWish, "nie chcę", kAdvance},
    {replyWish, "chcesz?", kNone},
    {replyWish, "porządam", kAdvance},
    {replyWish, "pożądam", kNone},
    {replyWish, "porządek", kNone},
    {replyWish, "mam chcicę", kAdvance},
    {replyWish, "seksowna", kAdvance},
    {replyWish, "sex", kNone},
    {replyWish, "przelecieć", kAdvance},
    {replyWish, "ruchać", kAdvance},
    {replyWish, "pieprzę", kAdvance},
    {replyWish, "kiedy seks?", kTime},
};

// Runs each line through its one handler and compares reply, score and draws with the rule
// expected.
TEST(TriggerWords, EachWordFiresItsRule) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    const ConversationState s = firstEntryAnswer(c.handler, c.typed);
    // Compared whole, so the rows for counts, bare questions and times hold no preposition, which
    // those rules would repeat in front of the sentence.
    EXPECT_EQ(utf8Of(s.ReplyText), c.rule.firstEntry);
    EXPECT_EQ(s.MoodScore, 20 + c.rule.mood);
    if (c.rule.mood == 0) {
      // 7 is the number the state holds before the handler runs, so finding it again shows that
      // nothing was stored over it.
      EXPECT_EQ(s.PickNumber, 7) << "a handler that does not answer draws nothing";
      EXPECT_TRUE(fake::platform().drawBounds.empty());
    } else {
      // Checks the number of draws as well as the bound: a second draw would give {10, 10}. The
      // loop does not reset the fake itself, so the record must hold this line's draws alone when
      // firstEntryAnswer returns.
      EXPECT_EQ(fake::platform().drawBounds, std::vector<int>{10});
    }
    // Checked for silent and answering rows alike: a topic handler must not end the conversation.
    EXPECT_FALSE(s.ExitRequested);
  }
}

}  // namespace
