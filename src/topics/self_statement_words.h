// The words that self_statement.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// "mam " wants the space behind it, so "mama" and a line ending in "mam"
// stay out; " sika" wants one in front, so "posikałem" stays out.
constexpr Word kStatementWords[] = {"mam ",  "trzymam", "używam",  "jestem", "byłem",
                                    "żyj",   "kocha",   "śmierdz", "żyga",   "sra",
                                    "robię", "rozumie", "siedz",   "stoj",   " sika"};

constexpr Word kKnowledgeWords[] = {"wiem", "wiesz", "wiedziałem", "wiedziałbym", "wiedzą"};

constexpr WordSet kSelfStatementTopicWords[] = {kStatementWords, kKnowledgeWords};
