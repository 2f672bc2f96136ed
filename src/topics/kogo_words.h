// The words that kogo.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

constexpr Word kInstrumentalWords[] = {"czym", "kim"};

constexpr Word kGenitiveWords[] = {"czego", "kogo"};

constexpr WordSet kKogoTopicWords[] = {kInstrumentalWords, kGenitiveWords};
