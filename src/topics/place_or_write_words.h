// The words that place_or_write.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

constexpr Word kPlaceWords[] = {"gdzie", "dokąd"};

constexpr Word kWriteWords[] = {"pisz", "skrob", "smar"};

constexpr WordSet kPlaceOrWriteTopicWords[] = {kPlaceWords, kWriteWords};
