// The words that apology.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

inline constexpr Word kApologyWords[] = {"przepraszam", "sorry",  "sory",   "sorki",
                                         "spoko",       "wybacz", "zmiłuj", "przebacz"};

// The program's maker, praised before any apology.
inline constexpr Word kPraiseWords[] = {"imrik"};

inline constexpr WordSet kApologyTopicWords[] = {kApologyWords, kPraiseWords};
