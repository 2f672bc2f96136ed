#include "topics/words.h"

#include "engine/word_finder.h"

namespace {

// The automaton of every listed word. Building it is the longest
// evaluation of the build: CMakeLists.txt gives this file's compilation the
// budget that engine/word_finder.h counts on.
using ListedWordFinder = WordFinder<kListedWords>;

}  // namespace

void prepareInputLine(ConversationState& state, std::string_view typed) {
  putTypedLine(state.InputLine, typed);
  ListedWordFinder::foldFindingWords(state.InputLine, state.Found);
}
