// The words that jakiego.cpp tests, in lower case as the folded line holds
// them: the only list of them. topics/words.h gathers every topic's list
// for the one pass that finds them all.
#pragma once

#include "engine/words.h"

// "mi " and "ci " need the space behind them, so that they are the end of a
// word. "komu" is one of them, so every line holding it is answered here and
// never by the "czemu/komu" handler later in the chain.
constexpr Word kDativeWords[] = {"mi ", "ci ", "tobie", "sobie", "komu"};

// Tested one at a time.
constexpr Word kJakiegoSingleWords[] = {"jakiego"};

constexpr WordSet kJakiegoTopicWords[] = {kDativeWords, kJakiegoSingleWords};
