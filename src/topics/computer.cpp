// School, which the program dislikes; hardware, which it takes for its own
// body; and lines that address it, answered with how it wants to be called.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

constexpr FlatPool kSchoolPool = {{
    "Nie mów mi nic o szkole.",
    "Nauczyciele to nudziarze.",
    "Szkoła śmierdzi.",
    "Szkoda czasu na szkołę.",
    "Chodziło się kiedyś do szkoły.",
    "Lekcje są dla frajerów.",
    "Nie cierpię klasówek.",
    "W szkole niczego mądrego nie uczą.",
    "Dobrze, że mam szkołę za sobą.",
    "Zmieńmy temat, szkoła mnie dobija.",
}};

constexpr FlatPool kHardwarePool = {{
    "Mówisz o moim częściach.",
    "Wchodzisz w moje intymne życie.",
    "Nie dotykaj mnie tam!",
    "To są moje prywatne sprawy.",
    "Wstydzę się o tym rozmawiać.",
    "Nie zaglądaj mi do obudowy!",
    "Może zejdziemy z tematu mojej budowy?",
    "Moje podzespoły to nie twoja sprawa.",
    "Jak możesz tak mówić o moim ciele?",
    "Zostaw moje bebechy w spokoju.",
}};

// The capitals inside some sentences are as stored; the reply is folded to
// lower case before anyone sees it.
constexpr TieredPool kAddressPool = {{
    {"Nie jesteśmy na ty!", "Tak, słucham.", "Mów mi po prostu 486."},
    {"Powinieneś do mnie mówić PROSZĘ PANA.", "Słucham?", "Dla ciebie mogę być 486."},
    {"Dla ciebie jestem Szef.", "Mówisz do mnie?", "Przejdźmy na ty, jestem 486."},
    {"Nie spoufalaj się ze mną.", "Jestem, jestem.", "Wszyscy koledzy wołają na mnie 486."},
    {"Trochę szacunku! Mów do mnie Panie.", "Tu 486, słucham.",
     "Możemy sobie mówić po imieniu. Moje to 486."},
    {"Jak ty się do mnie zwracasz?", "Tak, to ja.", "Jesteśmy kumplami, mów mi po imieniu."},
    {"Do szefa mówi się z szacunkiem.", "O co chodzi?", "Cześć, tu twój stary kumpel 486."},
    {"Dla ciebie twój Pc nazywa się PAN!", "Jestem Komputerem trzeciej generacji.",
     "Moje imię to 486."},
    {"Nazywaj mnie Szef albo Pan.", "Nazywaj mnie 486.", "Dla przyjaciół jestem 486."},
    {"Nie pozwalam ci mówić do mnie po imieniu.", "Zamieniam się w słuch.",
     "Wołaj na mnie 486, będzie nam łatwiej."},
}};

}  // namespace

void replyComputer(ConversationState& s) {
  if (containsAny<kSchoolWords>(s)) return answer(s, -5, kSchoolPool);
  if (containsAny<kHardwareWords>(s)) return answer(s, -5, kHardwarePool);
  if (containsAny<kAddressWords>(s)) return answer(s, +5, kAddressPool);
}
