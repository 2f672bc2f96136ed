// Keyword tests: plain substring tests on the folded input line. The only
// word boundaries are the spaces written inside a keyword.
#pragma once

#include <span>

#include "engine/state.h"
#include "text/fixed_text.h"

bool containsWord(const ConversationState& state, const Keyword& keyword);

// True when the line holds at least one of the keywords.
bool containsAny(const ConversationState& state, std::span<const Keyword> keywords);
