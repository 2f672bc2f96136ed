// The words that place_or_write.cpp tests, as the folded line holds them: the only
// list of them. The line pass finds them with every other topic's
// (topics/words.h).
#pragma once

#include "engine/words.h"

inline constexpr Word kPlaceWords[] = {"gdzie", "dokąd"};

inline constexpr Word kWriteWords[] = {"pisz", "skrob", "smar"};

inline constexpr WordSet kPlaceOrWriteTopicWords[] = {kPlaceWords, kWriteWords};
