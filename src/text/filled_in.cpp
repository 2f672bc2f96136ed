/*
 * Builds the result in one pass over the text, which shrinks from the front as words go in; spare
 * words are ignored.
 */
#include "text/filled_in.h"

std::string filledIn(std::string_view text, std::initializer_list<std::string_view> words) {
  std::string filled;
  const std::string_view* word = words.begin();
  for (std::size_t at; word != words.end() && (at = text.find('@')) != std::string_view::npos;) {
    filled.append(text.substr(0, at));
    filled.append(*word++);
    // Only what follows the @ is searched next, so an @ inside a word put in stays.
    text.remove_prefix(at + 1);
  }
  filled.append(text);
  return filled;
}
