#include "conversation/screen.h"

#include <iterator>

namespace screen {

const StepName& stepName(Step step, bool outputIsScreen) {
  // In the order of Step; showing comes twice, on a screen and elsewhere.
  static constexpr StepName kNames[] = {
      {" przy wypisywaniu na ekran", false},
      {" przy wczytywaniu wiersza", false},
      {" przy tworzeniu pliku ", true},
      {" przy zapisywaniu do pliku ", true},
      {" przy zamykaniu pliku ", true},
      {" przy wypisywaniu rozmowy do potoku lub pliku", false},
  };
  static_assert(std::size(kNames) == static_cast<std::size_t>(Step::CloseLog) + 2);
  if (step == Step::Show && !outputIsScreen) return kNames[std::size(kNames) - 1];
  return kNames[static_cast<int>(step)];
}

Colour replyColour(Tier tier) {
  switch (tier) {
    case Tier::Hostile:
      return Colour::LightRed;
    case Tier::Neutral:
      return Colour::Yellow;
    case Tier::Friendly:
      return Colour::LightGreen;
  }
  return Colour::Yellow;  // a tier is one of the three
}

const Sentence& partingSentence(std::int16_t score) {
  static constexpr Sentence kHostile = "Z takimi chamami nie lubię rozmawiać.";
  static constexpr Sentence kNeutral = "Nie jesteś ciekawym rozmówcą.";
  static constexpr Sentence kFriendly = "Świetnie mi się z tobą konwersowało.";
  switch (tierForScore(score)) {
    case Tier::Hostile:
      return kHostile;
    case Tier::Neutral:
      return kNeutral;
    case Tier::Friendly:
      return kFriendly;
  }
  return kNeutral;  // a tier is one of the three
}

}  // namespace screen
