// The words that insult.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// Stems and vocatives: "głup" takes "głupi" and "głupstwo", "huj" takes "chuj".
constexpr Word kInsultWords[] = {
    "baran", "głup",    "kretyn", "fiut",  "palant", "kutas", "debil",
    "małp",  "leszcz",  "fika",   "banię", "dziób",  "mazak", "dupo",
    "dupku", "wsiórze", "huj",    "pizdo", "kurwo",  "świni", "chami",
};

constexpr Word kWhyWords[] = {"dlaczego", " po co"};

constexpr WordSet kInsultTopicWords[] = {kInsultWords, kWhyWords};
