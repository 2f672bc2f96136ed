// One pass over a line that finds every listed trigger word in it, the words
// inside other words and those that overlap included ("jak" in "jakiego"):
// an automaton of the whole list, built while compiling.
#pragma once

#include "engine/trigger_words.h"
#include "text/short_string.h"

// Folds `line` to lower case, and sets the bit of every listed word that the
// folded line holds and clears the others, in the same pass.
void foldFindingWords(ShortString& line, FoundWords& found);
