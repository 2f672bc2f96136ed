// The words that komu.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

constexpr Word kDativeWhatOrWho[] = {"czemu", "komu"};

// Tested one at a time.
constexpr Word kKomuSingleWords[] = {"któremu"};

constexpr WordSet kKomuTopicWords[] = {kDativeWhatOrWho, kKomuSingleWords};
