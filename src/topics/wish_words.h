// The words that wish.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// Negation is not looked at: "nie chcę" is an advance too. "porząda" is
// spelt with rz, so "pożądam" is not.
constexpr Word kAdvanceWords[] = {"chcę",    "porząda", "chcic",  "seks",
                                  "przelec", "rucha",   "pieprzę"};

// Tested one at a time.
constexpr Word kWishSingleWords[] = {"kiedy", "postawi", "loda", "pierdolę", "rżn"};

constexpr WordSet kWishTopicWords[] = {kAdvanceWords, kWishSingleWords};
