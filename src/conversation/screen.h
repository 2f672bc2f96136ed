// What the conversation looks like on the console: its fixed texts and its
// colours.
#pragma once

#include <cstdint>

#include "engine/state.h"
#include "platform/console.h"
#include "text/fixed_text.h"

namespace screen {

inline constexpr Colour kTitleColour = Colour::Green;
inline constexpr Colour kPromptColour = Colour::Cyan;

inline constexpr Sentence kTitle = "TRELOMAT (!) - SZTUCZNA INTELIGENCJA BY IMRIK";
inline constexpr Sentence kUserPrompt = "TY> ";
inline constexpr Sentence kReplyPrompt = "JA> ";
inline constexpr Sentence kPartingIndent = "    ";
inline constexpr Sentence kAllLogNamesTaken = "Usuń jakiś plik BZDYK.000 !";

// The report of a failure: the head, the error number, what the program
// was doing (the log's name after it, where it names the log), then the
// system's own text for the error.
inline constexpr Sentence kFailureHead = "Błąd wejścia/wyjścia nr ";
enum class Step : std::uint8_t { Show, Read, CreateLog, WriteLog, CloseLog };
struct StepName {
  Sentence words;
  bool namesTheLog;
};
const StepName& stepName(Step step, bool outputIsScreen);

// A log that could not be made, in a second line: where the program tried
// (the folder's name between the two parts), and why or what to do. A
// folder that holds the log's name is named too, in the middle of its part.
inline constexpr Sentence kLogFolderHead = "Zapis rozmowy miał powstać w folderze ";
inline constexpr Sentence kFolderNameCut = "...";  // in front of the end of a name too long
inline constexpr Sentence kStartWhereFilesMayBeWritten =
    ". Uruchom program w folderze, w którym wolno zapisywać pliki.";
inline constexpr Sentence kFolderInTheWay = ", ale jest tam już folder o nazwie ";
inline constexpr Sentence kMoveTheFolder =
    ". Zmień nazwę tego folderu albo uruchom program w innym folderze.";

Colour replyColour(Tier tier);

// The sentence shown after the last turn, chosen by the final score.
const Sentence& partingSentence(std::int16_t score);

}  // namespace screen
