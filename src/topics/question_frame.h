// The ten answers to a "what kind of" question, in every form of the
// question word.
//
// The adjective "jaki" (and the adverb "jak") is answered in its own form:
// "jakiego?" with "Normalnego.", "jakich?" with "Normalnych.". All eight
// forms share one frame of ten answers, so that entry n says the same thing
// whatever the form: one row per entry, one column per form. A handler's
// pool is its column, taken with framePool().
//
// A row with a form left out, or a frame with a row left out, does not
// build: a Sentence has no empty value to fill the gap with.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/pools.h"
#include "engine/preposition_echo.h"
#include "engine/state.h"
#include "text/fixed_text.h"

struct FrameEntry {
  Sentence jakiego;  // masculine or neuter genitive, masculine animate accusative
  Sentence jakiemu;  // masculine or neuter dative
  Sentence jakiej;   // feminine genitive, dative or locative
  Sentence jakie;    // plural nominative or accusative, neuter singular
  Sentence jakich;   // plural genitive or locative
  Sentence jaka;     // feminine nominative
  Sentence jaki;     // masculine nominative
  Sentence jak;      // the adverb: answered with adverbs of manner
};

// A row whose sentence needs no agreement with the question word.
constexpr FrameEntry sameInEveryForm(Sentence s) {
  return {s, s, s, s, s, s, s, s};
}

inline constexpr std::array<FrameEntry, kPoolEntries> kQuestionFrame = {{
    // 1. A plain adjective: a normal one.
    {
        .jakiego = "Normalnego.",
        .jakiemu = "Normalnemu.",
        .jakiej = "Normalnej.",
        .jakie = "Normalne.",
        .jakich = "Normalnych.",
        .jaka = "Normalna.",
        .jaki = "Normalny.",
        .jak = "Normalnie.",
    },
    // 2. Why does the user ask?
    sameInEveryForm("Dlaczego się pytasz?"),
    // 3. A counter-question repeating the question word.
    {
        .jakiego = "Jak to jakiego?",
        .jakiemu = "Jak to jakiemu?",
        .jakiej = "Jak to jakiej?",
        .jakie = "Jak to jakie?",
        .jakich = "Jak to jakich?",
        .jaka = "Jak to jaka?",
        .jaki = "Jak to jaki?",
        .jak = "Jak to jak?",
    },
    // 4. The usual kind.
    {
        .jakiego = "Takiego jak zwykle.",
        .jakiemu = "Takiemu jak zwykle.",
        .jakiej = "Takiej jak zwykle.",
        .jakie = "Takie jak zwykle.",
        .jakich = "Takich jak zwykle.",
        .jaka = "Taka jak zwykle.",
        .jaki = "Taki jak zwykle.",
        .jak = "Tak jak zwykle.",
    },
    // 5. A coarse word that rhymes with the question word.
    {
        .jakiego = "Srakiego.",
        .jakiemu = "Srakiemu.",
        .jakiej = "Srakiej.",
        .jakie = "Srakie.",
        .jakich = "Srakich.",
        .jaka = "Sraka.",
        .jaki = "Sraki.",
        .jak = "Srak.",
    },
    // 6. So-so. The adverb says "slowly" instead.
    {
        .jakiego = "Takiego sobie.",
        .jakiemu = "Takiemu sobie.",
        .jakiej = "Takiej sobie.",
        .jakie = "Takie sobie.",
        .jakich = "Takich sobie.",
        .jaka = "Taka sobie.",
        .jaki = "Taki sobie.",
        .jak = "Powoli.",
    },
    // 7. Quick and effective.
    {
        .jakiego = "Szybkiego i skutecznego.",
        .jakiemu = "Szybkiemu i skutecznemu.",
        .jakiej = "Szybkiej i skutecznej.",
        .jakie = "Szybkie i skuteczne.",
        .jakich = "Szybkich i skutecznych.",
        .jaka = "Szybka i skuteczna.",
        .jaki = "Szybki i skuteczny.",
        .jak = "Szybko i skutecznie.",
    },
    // 8. A coarse slang adjective. The adverb says "very painfully" instead.
    {
        .jakiego = "Zajebistego.",
        .jakiemu = "Zajebistemu.",
        .jakiej = "Zajebistej.",
        .jakie = "Zajebiste.",
        .jakich = "Zajebistych.",
        .jaka = "Zajebista.",
        .jaki = "Zajebisty.",
        .jak = "Bardzo boleśnie.",
    },
    // 9. The user knows the answer himself.
    {
        .jakiego = "Dziwi mnie, że się pytasz, przecież wiesz jakiego.",
        .jakiemu = "Dziwi mnie, że się pytasz, przecież wiesz jakiemu.",
        .jakiej = "Dziwi mnie, że się pytasz, przecież wiesz jakiej.",
        .jakie = "Dziwi mnie, że się pytasz, przecież wiesz jakie.",
        .jakich = "Dziwi mnie, że się pytasz, przecież wiesz jakich.",
        .jaka = "Dziwi mnie, że się pytasz, przecież wiesz jaka.",
        .jaki = "Dziwi mnie, że się pytasz, przecież wiesz jaki.",
        .jak = "Dziwi mnie, że się pytasz, przecież wiesz jak.",
    },
    // 10. The user knows the answer himself, said another way.
    {
        .jakiego = "To ty nie wiesz? Dałbym słowo, że wiesz jakiego.",
        .jakiemu = "To ty nie wiesz? Dałbym słowo, że wiesz jakiemu.",
        .jakiej = "To ty nie wiesz? Dałbym słowo, że wiesz jakiej.",
        .jakie = "To ty nie wiesz? Dałbym słowo, że wiesz jakie.",
        .jakich = "To ty nie wiesz? Dałbym słowo, że wiesz jakich.",
        .jaka = "To ty nie wiesz? Dałbym słowo, że wiesz jaka.",
        .jaki = "To ty nie wiesz? Dałbym słowo, że wiesz jaki.",
        .jak = "To ty nie wiesz? Dałbym słowo, że wiesz jak to zrobić.",
    },
}};

// Entries 2, 9 and 10 are whole sentences of their own: a preposition of
// the question in front of them would make no sense.
inline constexpr EchoExclusion kFrameEcho = excludeEntries({2, 9, 10});

// The pool of one form of the question word: its column of the frame.
consteval FlatPool framePool(Sentence FrameEntry::*form) {
  return [form]<std::size_t... Entry>(std::index_sequence<Entry...>) {
    return FlatPool{{kQuestionFrame[Entry].*form...}};
  }
  (std::make_index_sequence<kPoolEntries>{});
}

// One form of the question word: whether the line holds it, and the pool of
// its column.
struct QuestionForm {
  bool asked;
  const FlatPool& pool;
};

// What the handlers of two forms do alike: the line is answered from the
// column of the first form it holds, the preposition of the question
// echoed, the mood up by 5; a line with neither form is left alone.
void answerFirstForm(ConversationState& s, const QuestionForm& first, const QuestionForm& second);
