/*
 * Maps a failed step, a mood tier or a final score to fixed words or a colour; it prints nothing,
 * and the references it returns are to static constants, valid until the program ends.
 */
#include "conversation/screen.h"

namespace screen {

// Only Show looks at outputIsScreen; the other steps read the same wherever the output goes.
const StepName& stepName(Step step, bool outputIsScreen) {
  static constexpr StepName kShowOnScreen = {" przy wypisywaniu na ekran", false};
  static constexpr StepName kShowElsewhere = {" przy wypisywaniu rozmowy do potoku lub pliku",
                                              false};
  static constexpr StepName kRead = {" przy wczytywaniu wiersza", false};
  // The words that name the log end in a space, as its name comes next.
  static constexpr StepName kCreateLog = {" przy tworzeniu pliku ", true};
  static constexpr StepName kWriteLog = {" przy zapisywaniu do pliku ", true};
  static constexpr StepName kCloseLog = {" przy zamykaniu pliku ", true};
  switch (step) {
    case Step::Show:
      return outputIsScreen ? kShowOnScreen : kShowElsewhere;
    case Step::Read:
      return kRead;
    case Step::CreateLog:
      return kCreateLog;
    case Step::WriteLog:
      return kWriteLog;
    case Step::CloseLog:
      return kCloseLog;
  }
  return kShowOnScreen;  // a step is one of the five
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

// Works the tier out from the score itself, not from a stored MoodTier: 0 gives kHostile, 60
// kNeutral and 61 kFriendly.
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
