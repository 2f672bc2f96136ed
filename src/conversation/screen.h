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

// Where a text below says @ (text/filled_in.h), the system's word for a
// folder goes (platform/folder_word.h), in the case the sentence needs, or
// the log's name.

// In place of the system's text where a folder holds the log's name, of
// which the system would say that a file of that name exists.
inline constexpr Sentence kFolderInTheWay = "Jest tam już @ o tej nazwie";  // the word

// A log that could not be made, in a second line: where the program tried
// (the folder's name after the head), then what to do.
inline constexpr Sentence kLogFolderHead = "Zapis rozmowy miał powstać w @ ";  // in the word
inline constexpr Sentence kFolderNameCut = "...";  // in front of the end of a name too long
inline constexpr Sentence kStartWhereFilesMayBeWritten =
    ". Uruchom program w @, w którym wolno zapisywać pliki.";  // in the word
// The word's genitive, the log's name, the word's locative.
inline constexpr Sentence kRenameTheFolder = ". Zmień nazwę @ @ albo uruchom program w innym @.";

Colour replyColour(Tier tier);

// The sentence shown after the last turn, chosen by the final score.
const Sentence& partingSentence(std::int16_t score);

}  // namespace screen
