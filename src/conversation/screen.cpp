#include "conversation/screen.h"

namespace screen {

Colour replyColour(std::int16_t tier) {
  switch (tier) {
    case Hostile:
      return Colour::LightRed;
    case Friendly:
      return Colour::LightGreen;
    default:
      return Colour::Yellow;
  }
}

const Sentence& partingSentence(std::int16_t score) {
  static constexpr Sentence kHostile = "Z takimi chamami nie lubię rozmawiać.";
  static constexpr Sentence kNeutral = "Nie jesteś ciekawym rozmówcą.";
  static constexpr Sentence kFriendly = "Świetnie mi się z tobą konwersowało.";
  switch (tierForScore(score)) {
    case Hostile:
      return kHostile;
    case Friendly:
      return kFriendly;
    default:
      return kNeutral;
  }
}

}  // namespace screen
