// The engine's part of a turn, between the typed line and what is shown.
#pragma once

#include <string_view>

#include "engine/state.h"

// Prepares the typed line, runs the reply chain, finishes the reply for the
// screen and works out the tier that colours it and rules the next turn.
void replyToLine(ConversationState& state, std::string_view typed);
