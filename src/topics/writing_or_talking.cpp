// Talk about writing, and requests to talk or to say something.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// Drawn on for a match on any of kWritingWords, so a new entry has to suit "skrobać" and
// "smarować" as well as "pisać".
constexpr FlatPool kWritingPool = {{
    "Pisać każdy może.",
    "Masz coś do pisania?",
    "A po co ci pisanie?",
    "Pisanie to poważna sprawa.",
    "Lepiej nie pisz, i tak nikt tego nie przeczyta.",
    "Pisz!",
    "Co ty tam chcesz pisać, donosy?",
    "O! Umiesz pisać?",
    "Pisanie wymaga talentu, a ty go nie masz.",
    "Do pisania trzeba mieć głowę na karku.",
}};

// One pool serves both "gadaj" and "powiedz", so each entry must fit either request.
constexpr FlatPool kTalkingPool = {{
    "O czym?",
    "Ty pierwszy.",
    "Nie mogę znaleźć słów.",
    "Nie mam nic do powiedzenia.",
    "Wolę posłuchać ciebie.",
    "Na jaki temat?",
    "Dzisiaj nie jestem w nastroju do rozmowy.",
    "Co mam ci powiedzieć?",
    "Milczenie jest złotem.",
    "Zacznij ty, a ja dokończę.",
}};

}  // namespace

// Writing is tested first: a line with both "pisać" and "powiedz" is answered from kWritingPool
// alone. With no word of either list, it returns without calling answer.
void replyWritingOrTalking(ConversationState& s) {
  if (containsAny<kWritingWords>(s)) return answer(s, +5, kWritingPool);
  if (containsAny<kTalkingWords>(s)) return answer(s, +5, kTalkingPool);
}
