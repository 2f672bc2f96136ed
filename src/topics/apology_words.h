// The words that apology.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

inline constexpr Word kApologyWords[] = {"przepraszam", "sorry",  "sory",   "sorki",
                                         "spoko",       "wybacz", "zmiłuj", "przebacz"};

// The author, praised whenever he is named.
inline constexpr Word kPraiseWords[] = {"imrik"};

inline constexpr WordSet kApologyTopicWords[] = {kApologyWords, kPraiseWords};
