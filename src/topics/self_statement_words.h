// The words that self_statement.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

// "mam " wants the space behind it, so "mama" and a line ending in "mam"
// stay out; " sika" wants one in front, so "posikałem" stays out.
inline constexpr Word kStatementWords[] = {"mam ",  "trzymam", "używam",  "jestem", "byłem",
                                           "żyj",   "kocha",   "śmierdz", "żyga",   "sra",
                                           "robię", "rozumie", "siedz",   "stoj",   " sika"};

inline constexpr Word kKnowledgeWords[] = {"wiem", "wiesz", "wiedziałem", "wiedziałbym", "wiedzą"};

inline constexpr WordSet kSelfStatementTopicWords[] = {kStatementWords, kKnowledgeWords};
