// Praise of the author whenever he is named, and apologies: the way back
// after an insult or a vulgarity.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// Only the first two entries and the last name him.
constexpr FlatPool kPraisePool = {{
    "Imrik rządzi!.",
    "Imrik to super gość.",
    "To geniusz!",
    "To wielki człowiek.",
    "On jest niesamowity!",
    "Z nim lepiej nie zadzieraj.",
    "Ten to dopiero ma głowę!",
    "Wszyscy go podziwiają.",
    "Nie ma drugiego takiego jak on.",
    "Znasz Imrika?",
}};

constexpr FlatPool kApologyPool = {{
    "Ok. Przyjmuję przeprosiny.",
    "No dobrze, już się nie gniewam.",
    "Nic się nie stało.",
    "Czy ty mnie przepraszasz?",
    "Zgoda. Zapomnijmy o tym.",
    "Ja też przepraszam, trochę się uniosłem.",
    "Dobrze, że przeprosiłeś.",
    "Przepraszam, niepotrzebnie się zdenerwowałem.",
    "I tak ci nie wybaczę twojego zachowania.",
    "W porządku, zostańmy przyjaciółmi.",
}};

}  // namespace

void replyApology(ConversationState& s) {
  if (containsAny<kPraiseWords>(s)) return answer(s, +10, kPraisePool);
  if (containsAny<kApologyWords>(s)) return answer(s, +20, kApologyPool);
}
