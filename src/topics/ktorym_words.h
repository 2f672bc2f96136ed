// The words that ktorym.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

// Tested one at a time.
inline constexpr Word kKtorymSingleWords[] = {"której", "którym"};

inline constexpr WordSet kKtorymTopicWords[] = {kKtorymSingleWords};
