// What the user says he has, is, does, loves or understands, and lines
// about knowing.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

constexpr FlatPool kStatementPool = {{
    "I jak z tym żyjesz?",
    "Idź się lepiej lecz.",
    "No i co z tego?",
    "Naprawdę? Opowiedz coś więcej.",
    "Mnie to nie obchodzi.",
    "Współczuję ci.",
    "Ciekawe...",
    "Powinieneś z tym iść do lekarza.",
    "Serio?",
    "I co, mam ci pogratulować?",
}};

constexpr FlatPool kKnowledgePool = {{
    "Co wiesz?",
    "Wiedza to potęga.",
    "Ale ty dużo wiesz!",
    "Kto pyta, nie błądzi.",
    "Wiem, że nic nie wiem.",
    "Mądrej głowie dość dwie słowie.",
    "Skąd ty to wszystko wiesz?",
    "Nauka nie idzie w las.",
    "Mało wiesz...",
    "Nie wszystko trzeba wiedzieć.",
}};

}  // namespace

// Statements are tested before knowledge, so "wiem, że mam psa" holds "wiem" but is answered
// through "mam ", with +5 instead of +10. A line with neither is left alone.
void replySelfStatement(ConversationState& s) {
  if (containsAny<kStatementWords>(s)) return answer(s, +5, kStatementPool);
  // Matched inside longer words and without regard to negation: "powiem" and "nie wiem" both count
  // as lines about knowing.
  if (containsAny<kKnowledgeWords>(s)) return answer(s, +10, kKnowledgePool);
}
