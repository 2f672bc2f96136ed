/*
 * Tests the prepared line for each preposition in table order and prepends its prefix to the
 * finished reply, unless the entry drawn last is excluded.
 */
#include "engine/preposition_echo.h"

#include "engine/words.h"

namespace {

struct Preposition {
  Keyword word;
  ShortText prefix;
};

constexpr Preposition kPrepositions[kPrepositionCount] = {
    {" z ", "Z "},
    {" po ", "Po "},
    {" na ", "Na "},
    {" o ", "O "},
    {" do ", "Do "},
    {" od ", "Od "},
    {" zza ", "Zza "},
    {" pod ", "Pod "},
    {" nad ", "Nad "},
    {" w ", "W "},
    {" wewnątrz ", "Wewnątrz "},
    {" przed ", "Przed "},
    {" za ", "Za "},
    {" przez ", "Przez "},
    {" znad ", "Znad "},
    {" zprzed ", "Zprzed "},
    {" spod ", "Spod "},
};

bool excluded(EchoExclusion exclusion, int position, int pick) {
  // The range test keeps the shift within the 16-bit mask. Excluding entry 3 sets mask 8, and pick
  // 3 shifts that down to 1.
  return position < exclusion.prepositions && pick >= 0 && pick < 16 &&
         (exclusion.entries >> pick) & 1u;
}

}  // namespace

void PrepositionEcho(ConversationState& state, EchoExclusion exclusion) {
  for (int i = 0; i < kPrepositionCount; ++i) {
    const Preposition& p = kPrepositions[i];
    if (!containsWord(state, p.word)) continue;
    if (excluded(exclusion, i, state.PickNumber)) continue;
    // A line with both " z " and " do " gets "Z " first, then "Do ", so the reply starts "Do Z ".
    prepend(state.ReplyText, p.prefix.view());
  }
}
