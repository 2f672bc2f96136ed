// The words that greeting.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

inline constexpr Word kGreetingWords[] = {"cześć", " hi ", " hi!", " hi.", " haj", "czołem"};

// Tested one at a time.
inline constexpr Word kGreetingSingleWords[] = {"dzień", "dob", "do", "widzenia", "sie",
                                                "ma",    "no",  "to", "lecę",     "spadam"};

inline constexpr WordSet kGreetingTopicWords[] = {kGreetingWords, kGreetingSingleWords};
