// The words that well_being.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

inline constexpr Word kReasonWords[] = {"dlatego", "ponieważ", " bo ", "przypuszczam",
                                        "sądzę",   "twierdz",  "myśl"};

// Tested one at a time.
inline constexpr Word kWellBeingSingleWords[] = {"jak", "leci", "się", "masz"};

inline constexpr WordSet kWellBeingTopicWords[] = {kReasonWords, kWellBeingSingleWords};
