// Questions about the program's name or what it is, and questions of number
// ("ile"). The count answers repeat the question's prepositions.
#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/name_or_count_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kNameOrCountTopicWords> word) {
  // The literal was turned into its list number while compiling; handing on word.listed picks the
  // overload that takes a ListedWord, so this does not call itself.
  return containsWord(s, word.listed);
}

constexpr TieredPool kNamePool = {{
    {"Ty mów do mnie Proszę Pana.", "Jestem komputerem (tylko nikomu nie mów!).",
     "Jestem twoim ojcem."},
    {"Jestem twoim najgorszym koszmarem.", "Jestem maszyną liczącą.",
     "Mów mi 486, tak jak wszyscy przyjaciele."},
    {"Dla ciebie jestem Pan Komputer.", "Nazywam się komputer.", "Możesz mi mówić tato."},
    {"A co cię to obchodzi? Mów do mnie per Pan.", "Mów mi ciocia.",
     "Wybierz sam, jak chcesz mnie nazywać."},
    {"Jestem komputerem pułapką.", "Nazywam się 486.", "To ja! Twój komputerek!"},
    {"Znowu zapomniałeś? Przecież już ci mówiłem.", "Jestem zwykłym komputerem.",
     "Mów do mnie 486 albo tato - jak wolisz."},
    {"Jestem twoją zgubą.", "To ja, komputer 486.", "Jestem twoim przyjacielem, komputerem 486."},
    {"Zapomniałeś, z kim masz do czynienia?", "Jestem maszyną, nie człowiekiem.",
     "Jak chcesz, możesz mnie nazywać tatusiem."},
    {"Ty i tak pewnie własnego imienia nie pamiętasz.", "Mam na imię komputer.",
     "Jestem inteligentnym komputerem."},
    {"Dla ciebie jestem Pan i tyle.", "Jestem komputerem, model 486.",
     "Wymyśl mi jakieś ładne imię!"},
}};

// Entries 5 and 8 are whole sentences, not numbers: no preposition fits them.
constexpr TieredPool kCountPool = {{
    {"Nie wiem ile.", "Trzydzieści.", "Trzydzieści, jestem pewien."},
    {"Policz sobie sam.", "Siedem.", "Siedem, dokładnie siedem."},
    {"Nie powiem ci.", "Chyba dwa.", "Dwa, sprawdziłem dwa razy."},
    {"A ty umiesz chociaż do dziesięciu policzyć?", "Siedemnaście.", "Siedemnaście, daję słowo."},
    {"Dodaj dwa Kelwiny i pomnóż przez dwa dolary.", "Nie wiem, ale na pewno dużo.",
     "Po przeliczeniu, będzie tego około siedemnastu."},
    {"Weź kalkulator i nie zawracaj mi głowy.", "Jedenaście.",
     "Jedenaście - policzyłem na palcach."},
    {"Zero pomnożone przez twoją wiedzę.", "Mniej więcej pięćdziesiąt.",
     "Pięćdziesiąt, bo sto podzielone przez dwa."},
    {"I tak do tylu nie umiesz liczyć.", "To dosyć prosty rachunek.",
     "Łatwo można się doliczyć - spróbuj twierdzenia Pitagorasa."},
    {"Nie będę za ciebie liczył.", "Bardzo dużo.", "Dużo, sam liczyłem całą noc."},
    {"Tyle, ile masz rozumu, czyli nic.", "Około trzydziestu.",
     "Coś koło trzydziestu, ręczę za to."},
}};

constexpr EchoExclusion kCountEcho = excludeEntries({5, 8});

bool asksName(const ConversationState& s) {
  // "nazywasz" or "imię" is enough alone. "kim" needs both " z " and one of the two stems, in any
  // order: "z kim mam przyjemność" passes, since the folded line starts with a space and so holds
  // " z " even at its front, while "z kim idziesz" has no stem and fails.
  return containsWord(s, "nazywasz") || containsWord(s, "imię") ||
         (containsWord(s, " z ") && containsWord(s, "kim") &&
          (containsWord(s, "gada") || containsWord(s, "przyjemn")));
}

bool asksCount(const ConversationState& s) {
  // A substring test, so a longer word such as "chwile" counts as well.
  return containsWord(s, "ile");
}

}  // namespace

// The name is tested first, so a line that asks both gets a name answer and +20, not a count and
// +5. With neither, the state is left as it was.
void replyNameOrCount(ConversationState& s) {
  // Plain answer(), not the echoing one: the " z " of "z kim" must not end up in front of a
  // sentence like "Nazywam się komputer."
  if (asksName(s)) return answer(s, +20, kNamePool);
  if (asksCount(s)) {
    answerEchoing(s, +5, kCountPool, kCountEcho);
  }
}
