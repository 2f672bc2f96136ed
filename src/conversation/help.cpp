/*
 * Recognises a request for help or the version among the arguments and answers it on standard
 * output. askedAbout only classifies; answer then picks the language, builds the whole text,
 * writes it in one call and turns the result into a number for the caller.
 */
#include "conversation/help.h"

#include <string_view>

#include "about/about.h"
#include "platform/folder_word.h"
#include "platform/process.h"
#include "platform/read_only_file.h"
#include "text/filled_in.h"

namespace {

constexpr std::string_view kProgram = "trelomat";

// The help in English and in Polish; the system's word for a folder goes
// in at @.
struct HelpWords {
  std::string_view usage;
  std::string_view whatItIs;
  std::string_view whereLogsGo;
};
// Indexed by the polish flag: English first, Polish second.
constexpr HelpWords kWords[] = {
    {"Usage: trelomat [--help] [--version]\n",
     "A conversation in Polish at the text console. You type a line after \"TY> \"\n"
     "and the program answers after \"JA> \" with one of its prepared sentences.\n"
     "A farewell such as \"do widzenia\" or \"spadam\" ends the conversation;\n"
     "Ctrl+C ends it at once.\n",
     "Every conversation is written to a new file in the current @\n"
     "(bajdak.001, bajdak.002 and so on); trelomat-log prints it with its Polish\n"
     "letters right, line by line.\n"},
    {"Składnia: trelomat [--help] [--version]\n",
     "Rozmowa po polsku w konsoli tekstowej. Piszesz wiersz po „TY> ”, a program\n"
     "odpowiada po „JA> ” jednym ze swoich przygotowanych zdań. Rozmowę kończy\n"
     "pożegnanie, na przykład „do widzenia” albo „spadam”, a Ctrl+C – od razu.\n",
     "Każda rozmowa jest zapisywana w nowym pliku w bieżącym @\n"
     "(bajdak.001, bajdak.002 i kolejne); trelomat-log wypisuje go z poprawnymi\n"
     "polskimi literami, wiersz po wierszu.\n"},
};

std::string helpText(bool polish) {
  const HelpWords& words = kWords[polish];
  const FolderWord& folder = folderWord();
  std::string text(words.usage);
  text += words.whatItIs;
  // Only this part goes through filledIn, so an @ added to the other two would be printed as it
  // stands. The Polish sentence needs the locative after "w bieżącym".
  text += filledIn(words.whereLogsGo, {polish ? folder.locative : folder.english});
  text += manualLine(kProgram, polish);
  return text;
}

}  // namespace

// The first known option wins and unknown arguments are skipped: "x --version --help" gives
// Version, while "-- --help" gives Nothing, because the search stops at "--".
Asked askedAbout(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help") return Asked::Help;
    if (argument == "--version") return Asked::Version;
  }
  return Asked::Nothing;
}

// Any value but Version, Nothing included, gets the help text. Returns 0, or the error number of
// the failed write, whether or not the report of it gets out.
int answer(Asked asked) {
  const bool polish = userSpeaksPolish();
  const std::string text =
      asked == Asked::Version ? versionText(kProgram, polish) : helpText(polish);
  const IoResult written = writeStandardOutput(text);
  if (succeeded(written)) return 0;
  writeStandardError(std::string(kProgram) + ": " + std::string(standardOutputWords(polish)) +
                     ": " + std::string(errorDescription(written.error)) + "\n");
  return written.error;
}
