// The words that well_being.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

constexpr Word kReasonWords[] = {"dlatego", "ponieważ", " bo ", "przypuszczam",
                                 "sądzę",   "twierdz",  "myśl"};

// Tested one at a time.
constexpr Word kWellBeingSingleWords[] = {"jak", "leci", "się", "masz"};

constexpr WordSet kWellBeingTopicWords[] = {kReasonWords, kWellBeingSingleWords};
