// The words that greeting.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

constexpr Word kGreetingWords[] = {"cześć", " hi ", " hi!", " hi.", " haj", "czołem"};

// Tested one at a time.
constexpr Word kGreetingSingleWords[] = {"dzień", "dob", "do", "widzenia", "sie",
                                         "ma",    "no",  "to", "lecę",     "spadam"};

constexpr WordSet kGreetingTopicWords[] = {kGreetingWords, kGreetingSingleWords};
