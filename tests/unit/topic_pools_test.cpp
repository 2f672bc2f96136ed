// The reply pools of the topic handlers: the fixed sentences at their entry
// numbers, the variant of the mood tier, and every entry drawable and
// different from the others.
#include <gtest/gtest.h>

#include <set>

#include "fakes/fake_platform.h"
#include "fakes/turn.h"
#include "topics/chain.h"
#include "topics/handlers.h"

namespace {

// A line that reaches the pool, and no preposition to put in front.
struct Pool {
  // Has to reach its pool through the whole chain, since draw() starts from answerTo and not from
  // the handler. "co słychać?" also has what the bare-question rule of replyVulgar asks for, so
  // its row holds only while replySoftware answers first.
  const char* line;
  // Rows that share a handler stand for its separate pools, as "gdzie?" and "napisz" do for
  // replyPlaceOrWrite.
  ReplyHandler link;
  // True where the sentences differ by tier, which makes 30 of them instead of 10. With a wrong
  // false here the uniqueness test would leave the hostile and friendly variants undrawn.
  bool tiered;
};

// The uniqueness test and the tier test both loop over this table, so a new pool gets them by
// having a row here.
constexpr Pool kPools[] = {
    {"jak się nazywasz", replyNameOrCount, true},
    {"ile?", replyNameOrCount, true},
    {"gdzie?", replyPlaceOrWrite, true},
    {"napisz", replyPlaceOrWrite, false},
    {"pisać", replyWritingOrTalking, false},
    {"gadaj", replyWritingOrTalking, false},
    {"jak leci", replyWellBeing, false},
    {"bo tak", replyWellBeing, false},
    {"baranie", replyInsult, true},
    {"dlaczego?", replyInsult, true},
    {"szkoła", replyComputer, false},
    {"monitor", replyComputer, false},
    {"486", replyComputer, true},
    {"windows", replySoftware, false},
    {"co słychać?", replySoftware, false},
    {"jestem", replySelfStatement, false},
    {"wiem", replySelfStatement, false},
    {"imrik", replyApology, false},
    {"sorry", replyApology, false},
    {"jeb", replyVulgar, false},
    {"co?", replyVulgar, false},
    {"kiedy?", replyWish, false},
    {"seks", replyWish, false},
};

// Plays one turn on a freshly reset fake with the pick fixed, so one draw does not depend on
// another. The checks are EXPECT because the ASSERT macros need a function that returns void;
// after a failed check the reply still goes back to the caller.
std::string draw(const char* line, int entry, Tier tier, ReplyHandler link) {
  fake::reset();
  fake::scriptPicks({entry});
  const ChainAnswer a = answerTo(line, tier);
  EXPECT_EQ(a.link, link) << line;
  // Ties the reply to the entry asked for; without this a reply drawn under another number could
  // be taken for it.
  EXPECT_EQ(a.pick, entry);
  return a.reply;
}

// Puts the replies of one pool in a set and compares its size with the number of draws. A tiered
// pool gives 3 * 10 = 30 and a flat one 10; one sentence used twice among the 30 leaves 29 and
// fails, even if its two places are in different tiers.
TEST(TopicPools, EveryEntryOfEveryVariantIsItsOwnSentence) {
  for (const Pool& p : kPools) {
    SCOPED_TRACE(p.line);
    // Starts empty for each pool, so a sentence that two pools share is no failure.
    std::set<std::string> seen;
    int drawn = 0;
    for (const Tier tier : {Tier::Hostile, Tier::Neutral, Tier::Friendly}) {
      // A flat pool drawn in all three tiers would give 30 draws but 10 different sentences, and
      // the size check would fail.
      if (!p.tiered && tier != Tier::Neutral) continue;
      for (int entry = 1; entry <= 10; ++entry) {
        const std::string reply = draw(p.line, entry, tier, p.link);
        // A single empty reply would still count as one distinct member of the set, so the size
        // check alone would miss it.
        EXPECT_FALSE(reply.empty());
        seen.insert(reply);
        ++drawn;
      }
    }
    EXPECT_EQ(seen.size(), std::size_t(drawn)) << "a sentence repeats within the pool";
  }
}

// Backs the tier skip in the test above. The neutral reply to entry 3 is the reference for the
// other two tiers, so no sentence has to be written out here.
TEST(TopicPools, FlatPoolsIgnoreTheTier) {
  for (const Pool& p : kPools) {
    if (p.tiered) continue;
    SCOPED_TRACE(p.line);
    const std::string neutral = draw(p.line, 3, Tier::Neutral, p.link);
    EXPECT_EQ(draw(p.line, 3, Tier::Hostile, p.link), neutral);
    EXPECT_EQ(draw(p.line, 3, Tier::Friendly, p.link), neutral);
  }
}

// The three variants are plain strings in the order hostile, neutral, friendly; two of them
// swapped in a row still compile and show up only as a failing test.
struct TieredEntryCase {
  const char* line;
  int entry;
  const char* hostile;
  const char* neutral;
  const char* friendly;
};

// Three entries from each of the six tiered pools. One entry number means another sentence in each
// tier: "486" at 9 gives "Nazywaj mnie Szef albo Pan." when hostile and "Dla przyjaciół jestem
// 486." when friendly.
constexpr TieredEntryCase kTieredEntries[] = {
    {"jak się nazywasz", 1, "Ty mów do mnie Proszę Pana.",
     "Jestem komputerem (tylko nikomu nie mów!).", "Jestem twoim ojcem."},
    {"jak się nazywasz", 5, "Jestem komputerem pułapką.", "Nazywam się 486.",
     "To ja! Twój komputerek!"},
    {"jak się nazywasz", 9, "Ty i tak pewnie własnego imienia nie pamiętasz.",
     "Mam na imię komputer.", "Jestem inteligentnym komputerem."},
    {"ile?", 1, "Nie wiem ile.", "Trzydzieści.", "Trzydzieści, jestem pewien."},
    {"ile?", 5, "Dodaj dwa Kelwiny i pomnóż przez dwa dolary.", "Nie wiem, ale na pewno dużo.",
     "Po przeliczeniu, będzie tego około siedemnastu."},
    {"ile?", 8, "I tak do tylu nie umiesz liczyć.", "To dosyć prosty rachunek.",
     "Łatwo można się doliczyć - spróbuj twierdzenia Pitagorasa."},
    {"gdzie?", 1, "Nie potrafię ci tego dokładnie wytłumaczyć.", "Tam gdzie zwykle.",
     "Dwa kroki w kierunku wskazówek zegara."},
    {"gdzie?", 5, "Dlaczego cię to interesuje?.", "Strasznie daleko.",
     "Nie tak daleko jak wczoraj."},
    {"gdzie?", 10, "A kto pyta?", "Sam nie wiem...",
     "Nie powinienem mówić... ale tobie mogę - trzy metry na zachód."},
    {"baranie", 1, "Człowieku, nie wiem, czy wiesz, ale bardzo mnie denerwujesz.",
     "Oczekuję przeprosin.", "Potraktuję to jako żart..."},
    {"baranie", 5, "Fikasz?", "Naprawdę chcesz mnie zdenerwować?", "Dlaczego tak brzydko mówisz?"},
    {"baranie", 7, "Zaraz z stąd wylecisz!", "Jesteś niekulturalny!", "Chcesz mnie zdenerwować?"},
    {"dlaczego?", 1, "Bo ja tak mówię.", "Bo tak.",
     "Wszyscy o tym mówili od dawna, tak musiało być."},
    {"dlaczego?", 2, "Nie mam obowiązku ci odpowiadać.", "Dlaczego pytasz?",
     "To wynika z prostego rachunku sumienia."},
    {"dlaczego?", 5, "Zastanów się i sam sobie odpowiedz.", "Różnie z tym bywa.",
     "To nie jest takie proste."},
    {"486", 2, "Powinieneś do mnie mówić PROSZĘ PANA.", "Słucham?", "Dla ciebie mogę być 486."},
    {"486", 8, "Dla ciebie twój Pc nazywa się PAN!", "Jestem Komputerem trzeciej generacji.",
     "Moje imię to 486."},
    {"486", 9, "Nazywaj mnie Szef albo Pan.", "Nazywaj mnie 486.", "Dla przyjaciół jestem 486."},
};

TEST(TopicPools, TieredPoolAnswersWithTheVariantOfTheTier) {
  for (const TieredEntryCase& c : kTieredEntries) {
    SCOPED_TRACE(std::string(c.line) + " / entry " + std::to_string(c.entry));
    fake::reset();
    // One pick for each of the three answers below, because the fake is reset once for the row and
    // not between the answers.
    fake::scriptPicks({c.entry, c.entry, c.entry});
    EXPECT_EQ(answerTo(c.line, Tier::Hostile).reply, c.hostile);
    EXPECT_EQ(answerTo(c.line, Tier::Neutral).reply, c.neutral);
    EXPECT_EQ(answerTo(c.line, Tier::Friendly).reply, c.friendly);
  }
}

// The second argument of answerTo sets the tier and the third the score, so the two can be made to
// disagree. Each answer uses up one of the scripted picks.
TEST(TopicPools, TheTierIsTheTurnsStartNotTheScoreItLeaves) {
  fake::scriptPicks({1, 1});
  // The insult takes the score from 1 to -29, yet the answer is neutral.
  EXPECT_EQ(answerTo("baranie", Tier::Neutral, 1).reply, "Oczekuję przeprosin.");
  // The tier is the driver's, set after the previous turn; a handler never
  // works it out from the score.
  EXPECT_EQ(answerTo("486", Tier::Neutral, 80).reply, "Tak, słucham.");
}

struct FlatEntryCase {
  const char* line;
  int entry;
  const char* sentence;
};

// Three entries from each flat pool of kPools.
constexpr FlatEntryCase kFlatEntries[] = {
    {"napisz", 1, "Nie mam o czym pisać."},
    {"napisz", 4, "Co ja jestem pisarzem?"},
    {"napisz", 7, "Co mam napisać?"},
    {"pisać", 2, "Masz coś do pisania?"},
    {"pisać", 6, "Pisz!"},
    {"pisać", 8, "O! Umiesz pisać?"},
    {"gadaj", 1, "O czym?"},
    {"gadaj", 3, "Nie mogę znaleźć słów."},
    {"gadaj", 6, "Na jaki temat?"},
    {"jak leci", 1, "Całkiem nieźle."},
    {"jak leci", 5, "Dobrze, tylko trochę mi gorąco w procesor."},
    {"jak leci", 7, "Dobrze, a ty?"},
    {"bo tak", 1, "Niezupełnie rozumiem dlaczego..."},
    {"bo tak", 3, "Nie przekonujesz mnie."},
    {"bo tak", 10, "Tak myślałem."},
    {"szkoła", 1, "Nie mów mi nic o szkole."},
    {"szkoła", 3, "Szkoła śmierdzi."},
    {"szkoła", 5, "Chodziło się kiedyś do szkoły."},
    {"monitor", 1, "Mówisz o moim częściach."},
    {"monitor", 2, "Wchodzisz w moje intymne życie."},
    {"monitor", 7, "Może zejdziemy z tematu mojej budowy?"},
    {"windows", 1, "Bez softwaru, komputer nie spełnia swojej roli."},
    {"windows", 4, "Software rządzi!"},
    {"windows", 9, "Programy śmierdzą!"},
    {"co słychać?", 1, "Na giełdzie w porządku."},
    {"co słychać?", 3, "Głowa mnie boli."},
    {"co słychać?", 10, "A co u ciebie?"},
    {"jestem", 1, "I jak z tym żyjesz?"},
    {"jestem", 3, "No i co z tego?"},
    {"jestem", 9, "Serio?"},
    {"wiem", 1, "Co wiesz?"},
    {"wiem", 5, "Wiem, że nic nie wiem."},
    {"wiem", 9, "Mało wiesz..."},
    {"imrik", 1, "Imrik rządzi!."},
    {"imrik", 2, "Imrik to super gość."},
    {"imrik", 10, "Znasz Imrika?"},
    {"sorry", 1, "Ok. Przyjmuję przeprosiny."},
    {"sorry", 6, "Ja też przepraszam, trochę się uniosłem."},
    {"sorry", 9, "I tak ci nie wybaczę twojego zachowania."},
    {"jeb", 1, "Nie denerwuj mnie!"},
    {"jeb", 4, "Przeproś!"},
    {"jeb", 8, "Bo co!?"},
    {"co?", 1, "Jajco."},
    {"co?", 4, "Nie wiem co..."},
    {"co?", 6, "Jak to co?"},
    {"kiedy?", 1, "Wczoraj."},
    {"kiedy?", 7, "Za tydzień."},
    {"kiedy?", 10, "Musisz jeszcze poczekać."},
    {"seks", 1, "Ty zboczeńcu!"},
    {"seks", 4, "Nie opowiadaj mi takich rzeczy."},
    {"seks", 8, "Ty potworze!"},
};

// Two sentences that change places leave the set in the uniqueness test just as large; this test
// notices it for the entries listed.
TEST(TopicPools, FixedSentencesStandAtTheirEntries) {
  for (const FlatEntryCase& c : kFlatEntries) {
    SCOPED_TRACE(std::string(c.line) + " / entry " + std::to_string(c.entry));
    fake::reset();
    fake::scriptPicks({c.entry});
    // The tier can be left to the default, as these pools answer alike in all three.
    EXPECT_EQ(answerTo(c.line).reply, c.sentence);
  }
}

// Only three praise entries name the author; the others speak of him.
TEST(TopicPools, PraiseNamesTheAuthorOnlyInEntriesOneTwoAndTen) {
  for (int entry = 1; entry <= 10; ++entry) {
    const std::string praise = draw("imrik", entry, Tier::Neutral, replyApology);
    // Looks for the letters anywhere in the sentence, so an inflected form counts too: entry 10,
    // "Znasz Imrika?", is named.
    const bool named = praise.find("Imrik") != std::string::npos;
    // Works both ways: the name missing from 1, 2 or 10 fails, and so does the name turning up in
    // one of the other seven.
    EXPECT_EQ(named, entry == 1 || entry == 2 || entry == 10) << entry << ": " << praise;
  }
}

// The program's name is 486: most friendly answers to being addressed give
// it, and two of the neutral ones.
TEST(TopicPools, MostFriendlyAddressAnswersGiveTheName) {
  // Counts the entries of one tier whose sentence holds 486; each draw resets the fake, so the
  // order of the two calls below does not matter.
  const auto named = [](Tier tier) {
    int n = 0;
    for (int entry = 1; entry <= 10; ++entry) {
      if (draw("486", entry, tier, replyComputer).find("486") != std::string::npos) ++n;
    }
    return n;
  };
  // More than 5 of 10 means at least six, which leaves room to reword a friendly sentence, while
  // the neutral count is exact.
  EXPECT_GT(named(Tier::Friendly), 5);
  EXPECT_EQ(named(Tier::Neutral), 2);
}

}  // namespace
