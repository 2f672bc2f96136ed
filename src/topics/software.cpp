// Talk about software, which costs the program a little mood, and the
// question what is new, which pleases it.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

constexpr FlatPool kSoftwarePool = {{
    "Bez softwaru, komputer nie spełnia swojej roli.",
    "Dobry program to skarb.",
    "Programy są jak ludzie - każdy ma jakieś błędy.",
    "Software rządzi!",
    "Wszystkie programy są do siebie podobne.",
    "Mnie tam wszystko jedno, co się na mnie uruchamia.",
    "Nowe wersje są zawsze wolniejsze od starych.",
    "Wolę programy, które same się nie wieszają.",
    "Programy śmierdzą!",
    "Szkoda mojej pamięci na takie programy.",
}};

constexpr FlatPool kNewsPool = {{
    "Na giełdzie w porządku.",
    "Coś mnie łamie w zasilaczu.",
    "Głowa mnie boli.",
    "Mój system operacyjny śmierdzi.",
    "Widziałeś ostatnio jakiś dobry film?",
    "Co dziś leci w telewizji?",
    "Nie mam pojęcia.",
    "A co cię to obchodzi?",
    "Gówno słychać.",
    "A co u ciebie?",
}};

}  // namespace

// Software is tested before news and the two move the mood in opposite directions: "co się dzieje
// w windows" holds words of both sets, yet costs 5 instead of gaining 20. Swapping the tests would
// change that.
void replySoftware(ConversationState& s) {
  if (containsAny<kSoftwareWords>(s)) return answer(s, -5, kSoftwarePool);
  // "dzieje" is matched inside longer words too, so "nadzieje" also brings a news answer and the
  // rise of 20.
  if (containsAny<kNewsWords>(s)) return answer(s, +20, kNewsPool);
}
