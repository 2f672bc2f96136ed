#include "engine/words.h"

bool containsWord(const ConversationState& state, const Keyword& keyword) {
  return view(state.InputLine).find(keyword.view()) != std::string_view::npos;
}

bool containsAny(const ConversationState& state, std::span<const Keyword> keywords) {
  for (const Keyword& k : keywords) {
    if (containsWord(state, k)) return true;
  }
  return false;
}
