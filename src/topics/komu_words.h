// The words that komu.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

inline constexpr Word kDativeWhatOrWho[] = {"czemu", "komu"};

// Tested one at a time.
inline constexpr Word kKomuSingleWords[] = {"któremu"};

inline constexpr WordSet kKomuTopicWords[] = {kDativeWhatOrWho, kKomuSingleWords};
