// Which link of the reply chain answers a typed line: the order of the links
// and the plain substring tests decide it together.
#include <gtest/gtest.h>

#include <string_view>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/chain.h"
#include "topics/handlers.h"

namespace {

// Pins down which handler answers a typed line, and with what mood change, reply and farewell
// flag. The short names below let a table row state the expected link as a function pointer, which
// is compared with the link that answerTo reports. One test runs the rows through the chain, the
// other compares the chain itself with a written-out order. Both are needed: the rows catch a
// changed trigger word, while the order test catches two links swapped where no row happens to
// match both.
constexpr ReplyHandler kName = replyNameOrCount;
constexpr ReplyHandler kPlace = replyPlaceOrWrite;
constexpr ReplyHandler kWriting = replyWritingOrTalking;
constexpr ReplyHandler kGreeting = replyGreeting;
constexpr ReplyHandler kWellBeing = replyWellBeing;
constexpr ReplyHandler kInsult = replyInsult;
constexpr ReplyHandler kComputer = replyComputer;
constexpr ReplyHandler kSoftware = replySoftware;
constexpr ReplyHandler kStatement = replySelfStatement;
constexpr ReplyHandler kApology = replyApology;
constexpr ReplyHandler kVulgar = replyVulgar;
constexpr ReplyHandler kWish = replyWish;
constexpr ReplyHandler kJakiego = replyJakiego;
constexpr ReplyHandler kJak = replyJak;
constexpr ReplyHandler kKogo = replyKogo;
constexpr ReplyHandler kAgreement = replyAgreement;
constexpr ReplyHandler kFallback = replyFallback;

// One typed line and what must come of it. The trailing fields have defaults, so a row names only
// as much as it wants to pin down; a row that ends the conversation must spell out the reply and
// the pick as well, since the fields are filled in order.
struct Case {
  const char* typed;
  ReplyHandler link;
  // Difference in mood made by this one line, not the resulting score. It also tells apart the
  // rules inside one handler: replyInsult takes 30 off for "głupi komputer" but adds 5 for "Po
  // co?".
  int moodChange = 0;
  // Compared before finishReply has folded the text, so inner capitals stay: "Do Trzydzieści." is
  // expected here, though a finished reply would read "Do trzydzieści.". A null pointer skips the
  // comparison and leaves link, mood and farewell to be checked.
  const char* reply = nullptr;  // as the handler leaves it; checked when given
  // The number the random source is scripted to give, which fixes the entry of a pool. "umiesz
  // pisać?" is expected to give "O! Umiesz pisać?" with pick 8. A new row that checks a drawn
  // reply needs the pick belonging to that entry.
  int pick = 1;
  // Expected value of the farewell flag. It is compared for rows that leave it out too, so an
  // ordinary line that starts to end the conversation fails here.
  bool ends = false;
};

// Rows are independent, and a line may stand in more than one group. Many record surprising but
// expected matches, because a trigger is found inside longer words: "nigdzie" contains "gdzie",
// "niekiedy" contains "kiedy" and "dyskoteka" contains "dysk". Others record which link wins:
// "jakiego koloru jest monitor?" goes to replyComputer, seventh in the chain, although
// replyJakiego stands thirteenth. When a trigger or the order changes, rows far from the edited
// topic can fail, and each failure shows a line whose answer has moved.
constexpr Case kCases[] = {
    // Lines where a topic of the first twelve links shadows a question word
    // or a short answer further down.
    {"jakiego koloru jest monitor?", kComputer, -5},
    {"do jakiej szkoły chodzisz?", kComputer, -5},
    {"jak do tego doszło?", kSoftware, -5},
    {"Jak leci?", kWellBeing, 30},
    {"Jak myślisz?", kWellBeing, 5},
    {"o czym myślisz?", kWellBeing, 5},
    {"jakiś samolot leci", kWellBeing, 30},
    {"po co komu to?", kInsult, 5},
    {"dlaczego?", kInsult, 5},
    {"nie wiem", kStatement, 10},
    {"komu co?", kVulgar, 5, "Jajco."},
    {"no i co?", kVulgar, 5, "Jajco."},
    {"nie chcę", kWish, 10},
    {"tak jak", kJak, 5, "Normalnie."},
    {"nie jego", kAgreement, 5},
    {"o jakiej porze ci pasuje?", kJakiego, 5, "Może mi?"},
    {"ok", kFallback, 1},
    {"o nim", kFallback, 1},
    // Name and count questions come first of all.
    {"Jak się nazywasz?", kName, 20, "Jestem komputerem (tylko nikomu nie mów!)."},
    {"Jak masz na imię i ile masz lat?", kName, 20, "Jestem komputerem (tylko nikomu nie mów!)."},
    {"Z kim gadam?", kName, 20},
    {"Z kim mam przyjemność?", kName, 20},
    {"z kim gadasz", kName, 20},
    {"Z takim gadaniem daleko nie zajdziesz.", kName, 20},
    {"Podoba mi się twoje imię.", kName, 20},
    {"Z kim rozmawiam?", kKogo, 5, "Z Tym."},
    {"Mam dwie mile do domu.", kName, 5, "Do Trzydzieści."},
    {"Po ile?", kName, 5, "Po Trzydzieści."},
    {"gdzie są te mile", kName, 5, "Trzydzieści."},
    {"Do widzenia, mile było.", kName, 5, "Do Trzydzieści."},
    {"ile mam lat?", kName, 5},
    {"ile kosztuje windows?", kName, 5},
    {"ile dać komu?", kName, 5},
    // Place questions and write commands.
    {"gdzie to zapisz", kPlace, 5, "Tam gdzie zwykle."},
    {"nigdzie", kPlace, 5},
    {"Dokąd idziesz?", kPlace, 5},
    {"gdzie byłem?", kPlace, 5},
    {"gdzie jest program?", kPlace, 5},
    {"napisz program", kPlace, 5, "Co ja jestem pisarzem?", 4},
    {"piszesz?", kPlace, 5},
    {"ty smarkaczu", kPlace, 5, "Nie mam o czym pisać."},
    {"lubię skrobać", kPlace, 5, "Nie mam o czym pisać."},
    {"smarować", kPlace, 5},
    {"po co piszesz?", kPlace, 5},
    // Writing and talking.
    {"umiesz pisać?", kWriting, 5, "O! Umiesz pisać?", 8},
    {"powiedz, umiesz pisać?", kWriting, 5, "Masz coś do pisania?", 2},
    {"pogadajmy", kWriting, 5, "O czym?"},
    {"powiedz mi, jakiego", kWriting, 5},
    {"po jakiemu mówisz?", kWriting, 5},
    // Greetings and the farewell take what the first three leave.
    {"jak sie masz", kGreeting, 5, "Cześć.", 1, true},
    {"nazywam sie marek", kGreeting, 5, "Cześć.", 1, true},
    {"głupi jesteś, do widzenia", kGreeting, 5, "Cześć.", 1, true},
    {"Mam coś dla siebie", kGreeting, 5, "Cześć.", 1, true},  // "sie" and "ma" again
    {"pa pa", kFallback, 1},
    {"do zobaczenia", kFallback, 1},
    {"cześć, jak się masz?", kGreeting, 15},
    {"cześć komputerze", kGreeting, 15},
    {"cześć głupku", kGreeting, 15},
    {"cześć, co słychać?", kGreeting, 15},
    // Well-being and reasons.
    {"Jak się masz?", kWellBeing, 30, "Dobrze, a ty?", 7},
    {"jak ci leci", kWellBeing, 30},
    {"jakiś samolot leci", kWellBeing, 30},
    {"jak się masz, bo pytam", kWellBeing, 30},
    {"jak się masz, co słychać?", kWellBeing, 30},
    {"bo tak", kWellBeing, 5, "Tak myślałem.", 10},
    {"dlaczego tak myślisz?", kWellBeing, 5},
    {"myślę, że jesteś głupi", kWellBeing, 5},
    // Insults and why-questions.
    {"dlaczego jesteś głupi?", kInsult, -30, "Oczekuję przeprosin."},
    {"jestem głupi", kInsult, -30},
    {"przepraszam, głupku", kInsult, -30},
    {"głupi komputer", kInsult, -30},
    {"chuj", kInsult, -30},
    {"Po co?", kInsult, 5, "Bo tak."},
    {"a po co?", kInsult, 5},
    {"dlaczego?", kInsult, 5},
    {"po co komu to?", kInsult, 5},
    // School, hardware, address.
    {"szkoła", kComputer, -5, "Szkoła śmierdzi.", 3},
    {"kiedy idziesz do szkoły?", kComputer, -5},
    {"do jakiej szkoły chodzisz?", kComputer, -5},
    {"w szkole", kFallback, 1},
    {"dyskoteka", kComputer, -5, "Mówisz o moim częściach."},
    {"386", kComputer, -5},
    {"używam myszy", kComputer, -5},
    {"jakiego koloru jest monitor?", kComputer, -5},
    {"komputer ma nowy monitor", kComputer, -5, "Wchodzisz w moje intymne życie.", 2},
    {"486", kComputer, 5, "Słucham?", 2},
    {"czy ty wiesz", kComputer, 5},
    {"co ty na to?", kComputer, 5},
    {"jestem komputerem", kComputer, 5},
    {"a ty?", kFallback, 1},
    // Software and news.
    {"co słychać w windows?", kSoftware, -5, "Software rządzi!", 4},
    {"co się dzieje z programem?", kSoftware, -5},
    {"przepraszam za windows", kSoftware, -5},
    {"jestem programistą", kSoftware, -5},
    {"chcę program", kSoftware, -5},
    {"dosyć tego", kSoftware, -5},
    {"co słychać?", kSoftware, 20, "A co u ciebie?", 10},
    {"dzieje Polski", kSoftware, 20},
    {"c+", kFallback, 1},
    {"co slychac", kFallback, 1},
    // Statements about oneself and knowing.
    {"mam kota", kStatement, 5, "I jak z tym żyjesz?"},
    {"przepraszam, mam pytanie", kStatement, 5},
    {"kocham cię, przepraszam", kStatement, 5},
    {"nie wiem co robię", kStatement, 5},
    {"mam chcicę", kStatement, 5},
    {"nie wiem", kStatement, 10, "Wiem, że nic nie wiem.", 5},
    {"przepraszam, nie wiem", kStatement, 10},
    {"wiesz co?", kStatement, 10},
    {"kiedy wiesz", kStatement, 10},
    {"ja mam", kFallback, 1},
    {"posikałem", kFallback, 1},
    {"smierdzisz", kFallback, 1},
    // The author and apologies.
    {"znasz imrika?", kApology, 10, "Znasz Imrika?", 10},
    {"przepraszam imrika", kApology, 10, "Imrik rządzi!."},
    {"IMRIK", kApology, 10},
    {"przepraszam", kApology, 20, "Ok. Przyjmuję przeprosiny."},
    {"spokojnie", kApology, 20},
    {"przepraszam, co?", kApology, 20},
    {"uspokój się", kFallback, 1},
    // Vulgarities and bare questions.
    {"w mordę", kVulgar, -30, "Przeproś!", 4},
    {"pokaż ryj", kVulgar, -30},
    {"odkryj w sobie talent", kVulgar, -30},
    {"zamknij ryj", kFallback, 1},
    {"pieprzę to", kVulgar, -30},
    {"w co walisz?", kVulgar, -30, "Nie denerwuj mnie!"},
    {"w co grasz?", kVulgar, 5, "W Jajco."},
    {"co slychac?", kVulgar, 5, "Jajco."},
    {"kiedy co?", kVulgar, 5},
    {"komu co?", kVulgar, 5},
    {"no i co?", kVulgar, 5},
    {"co robisz", kFallback, 1},
    {"coś?", kFallback, 1},
    // When-questions, wishes and advances.
    {"kiedy seks?", kWish, 5, "Wczoraj."},
    {"od kiedy?", kWish, 5, "Od Wczoraj."},
    {"niekiedy", kWish, 5},
    {"nie chcę", kWish, 10, "Ty zboczeńcu!"},
    {"postawisz mi loda?", kWish, 10},
    {"postaw mi loda", kJakiego, 5, "Może mi?"},
    {"chcesz?", kFallback, 1},
    {"sex", kFallback, 1},
};

TEST(ChainTable, EachLineIsAnsweredByItsLink) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    // Without a reset, a pick left over from a row whose handler drew nothing, such as a farewell,
    // could be handed to the next row.
    fake::reset();
    fake::scriptPicks({c.pick});
    const ChainAnswer a = answerTo(c.typed);
    // The link is checked apart from the text because a matching mood change proves little:
    // several handlers add 5.
    EXPECT_EQ(a.link, c.link);
    EXPECT_EQ(a.moodChange, c.moodChange);
    // The guard also matters to the comparison itself, since a null pointer must not be turned
    // into a string.
    if (c.reply != nullptr) {
      EXPECT_EQ(a.reply, c.reply);
    }
    EXPECT_EQ(a.exitRequested, c.ends);
  }
}

// Swapping two neighbours can leave the rows above passing when no listed line triggers both, so
// the order is compared place by place.
TEST(ChainTable, LinksStandInTheirOrder) {
  // Five handlers appear under their full names because no row above expects them: replyJakiemu,
  // replyJakich, replyJaki, replyKomu and replyKtorym. A link added to the chain has to be entered
  // here at the same place.
  const ReplyHandler order[] = {kName,      kPlace,    kWriting,  kGreeting,    kWellBeing,
                                kInsult,    kComputer, kSoftware, kStatement,   kApology,
                                kVulgar,    kWish,     kJakiego,  replyJakiemu, replyJakich,
                                replyJaki,  kJak,      kKogo,     replyKomu,    replyKtorym,
                                kAgreement, kFallback};
  const auto chain = replyChain();
  // Stops the test on a different length; the loop below runs to the length of the chain and would
  // otherwise read past the end of the shorter array.
  ASSERT_EQ(chain.size(), std::size(order));
  for (std::size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i], order[i]) << i;
}

}  // namespace
