// The words that kogo.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

inline constexpr Word kInstrumentalWords[] = {"czym", "kim"};

inline constexpr Word kGenitiveWords[] = {"czego", "kogo"};

inline constexpr WordSet kKogoTopicWords[] = {kInstrumentalWords, kGenitiveWords};
