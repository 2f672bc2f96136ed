// The preposition echo: which prefixes, in which order, for which entries.
#include <gtest/gtest.h>

#include "engine/preposition_echo.h"
#include "fakes/turn.h"
#include "text/case_fold.h"

namespace {

// Runs the echo alone, with neither a handler nor a draw: PickNumber is set by hand because the
// exclusion is looked up by it, so it must be in place before PrepositionEcho runs. The result has
// not been through finishReply, so capitals inside it remain, as in "Do Z Trzydzieści.".
std::string echoed(const char* typed, EchoExclusion exclusion = kEchoEveryEntry, int pick = 1,
                   const char* reply = "Trzydzieści.") {
  ConversationState s = stateForLine(typed);
  assign(s.ReplyText, view(mazoviaOf(reply)));
  s.PickNumber = static_cast<std::int16_t>(pick);
  PrepositionEcho(s, exclusion);
  return utf8Of(s.ReplyText);
}

TEST(PrepositionEcho, PrefixesInReverseListOrder) {
  struct Case {
    const char* typed;
    const char* reply;
  };
  // Each preposition found goes in front of what the reply already holds, so the last one in the
  // list ends up first. For "idę z kolegą do kina", "z" gives "Z Trzydzieści." and the later "do"
  // turns that into "Do Z Trzydzieści.".
  const Case cases[] = {
      {"Po ile?", "Po Trzydzieści."},
      {"idę z kolegą do kina", "Do Z Trzydzieści."},
      {"z nim i z nią", "Z Trzydzieści."},  // once, however often
      {"Idę z", "Trzydzieści."},            // at the very end
      {"z, albo nie", "Trzydzieści."},      // followed by a mark
      {"zza rogu", "Zza Trzydzieści."},     // longer ones hold no shorter one
      {"spod stołu", "Spod Trzydzieści."},
      {"znad morza", "Znad Trzydzieści."},
      {"zprzed domu", "Zprzed Trzydzieści."},
      {"wewnątrz szafy", "Wewnątrz Trzydzieści."},
      {"WEWNĄTRZ SZAFY", "Wewnątrz Trzydzieści."},
      {"Ile razy byłeś w kinie przed wojną?", "Przed W Trzydzieści."},
      {"dla kogo", "Trzydzieści."},  // not one of the seventeen
  };
  for (const Case& c : cases) EXPECT_EQ(echoed(c.typed), c.reply) << c.typed;
}

TEST(PrepositionEcho, AllSeventeenGiveSeventyOneBytes) {
  // The line names the prepositions in list order, and its closing space is needed for "spod" to
  // count. They have 54 letters, and 17 spaces make it 71 bytes; "ą" is one byte in the reply's
  // encoding though two in UTF-8.
  const char* all = "z po na o do od zza pod nad w wewnątrz przed za przez znad zprzed spod ";
  ConversationState s = stateForLine(all);
  assign(s.ReplyText, "x");
  PrepositionEcho(s, kEchoEveryEntry);
  EXPECT_EQ(s.ReplyText.length, 71 + 1);
  EXPECT_EQ(utf8Of(s.ReplyText),
            "Spod Zprzed Znad Przez Za Przed Wewnątrz W Nad Pod Zza Od Do O Na Po Z x");
}

TEST(PrepositionEcho, ExcludedEntriesGetNoPrefix) {
  const EchoExclusion count = excludeEntries({5, 8});
  EXPECT_EQ(echoed("Po ile?", count, 5), "Trzydzieści.");
  EXPECT_EQ(echoed("Po ile?", count, 8), "Trzydzieści.");
  EXPECT_EQ(echoed("Po ile?", count, 4), "Po Trzydzieści.");
  EXPECT_EQ(echoed("Po ile?", count, 10), "Po Trzydzieści.");
}

TEST(PrepositionEcho, ExclusionForTheFirstThreePrepositionsOnly) {
  // The second argument limits the exclusion to "z", "po" and "na". With pick 7 the "z" is skipped
  // but "od" still goes in front; pick 5 is not excluded, so it takes both.
  const EchoExclusion genitive = excludeEntries({6, 7, 8, 9}, 3);
  EXPECT_EQ(echoed("z tego od tego", genitive, 7, "Tego?"), "Od Tego?");
  EXPECT_EQ(echoed("z tego od tego", genitive, 5, "Tego?"), "Od Z Tego?");
  EXPECT_EQ(echoed("po tego na tego", genitive, 9, "Tego?"), "Tego?");
  EXPECT_EQ(echoed("Do kogo?", genitive, 6, "Tego!"), "Do Tego!");
  EXPECT_EQ(echoed("Z czego?", genitive, 6, "Tego!"), "Tego!");
}

TEST(PrepositionEcho, LongResultKeepsItsFirst255Bytes) {
  // "Po " brings the 250 bytes to 253 and "Do " would make 256, so one "r" drops off the end: 6 +
  // 249 = 255.
  const std::string longReply(250, 'r');
  EXPECT_EQ(echoed("po co do ", kEchoEveryEntry, 1, longReply.c_str()),
            "Do Po " + std::string(249, 'r'));
}

TEST(PrepositionEcho, ShownWithOnlyItsFirstLetterCapital) {
  ConversationState s = stateForLine("z ilu?");
  assign(s.ReplyText, view(mazoviaOf("Trzydzieści.")));
  PrepositionEcho(s, kEchoEveryEntry);
  // The echo leaves "Z Trzydzieści."; lowering the inner capital is the work of finishReply, which
  // therefore has to come after it.
  finishReply(s.ReplyText);
  EXPECT_EQ(utf8Of(s.ReplyText), "Z trzydzieści.");
}

}  // namespace
