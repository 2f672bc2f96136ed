// One pass over a line that finds every listed trigger word in it, the words
// inside other words and those that overlap included ("jak" in "jakiego"):
// an automaton of the whole list, built while compiling.
#pragma once

#include <string_view>

#include "engine/trigger_words.h"

// Sets the bit of every listed word that `line` holds; clears the others.
void findTriggerWords(std::string_view line, FoundWords& found);
