// The words that apology.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

constexpr Word kApologyWords[] = {"przepraszam", "sorry",  "sory",   "sorki",
                                  "spoko",       "wybacz", "zmiłuj", "przebacz"};

// The author, praised whenever he is named.
constexpr Word kPraiseWords[] = {"imrik"};

constexpr WordSet kApologyTopicWords[] = {kApologyWords, kPraiseWords};
