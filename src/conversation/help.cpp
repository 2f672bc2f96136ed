#include "conversation/help.h"

#include <string_view>

#include "about/about.h"
#include "platform/process.h"
#include "platform/read_only_file.h"

namespace {

constexpr std::string_view kProgram = "trelomat";

// The help in English and in Polish; what differs from system to system
// is where the program runs and where its logs go.
struct HelpWords {
  std::string_view usage;
  std::string_view howItGoes;
  std::string_view standardOutput;  // what failed, when the answer could not be written
};
constexpr HelpWords kWords[] = {
    {"usage: trelomat [--help] [--version]\n",
     "You type a line after \"TY> \" and the program answers after \"JA> \" with one\n"
     "of its prepared sentences. A farewell such as \"do widzenia\" or \"spadam\" ends\n"
     "the conversation, Ctrl+C ends it at once.\n",
     "standard output"},
    {"użycie: trelomat [--help] [--version]\n",
     "Piszesz wiersz po \"TY> \", a program odpowiada po \"JA> \" jednym ze swoich\n"
     "przygotowanych zdań. Rozmowę kończy pożegnanie, na przykład \"do widzenia\"\n"
     "albo \"spadam\", a Ctrl+C od razu.\n",
     "standardowe wyjście"},
};

struct SystemWords {
  std::string_view whatItIs;
  std::string_view whereLogsGo;
};
// A terminal's and Windows', by language; a page has no command line.
constexpr SystemWords kSystemWords[][2] = {
    {{"A conversation in Polish at the terminal.\n",
      "Every conversation is written to a new log in the current directory\n"
      "(bajdak.001, bajdak.002 and so on), which trelomat-log shows as text.\n"},
     {"Rozmowa po polsku w terminalu.\n",
      "Każda rozmowa trafia do nowego zapisu rozmowy w bieżącym katalogu\n"
      "(bajdak.001, bajdak.002 i kolejne), który trelomat-log pokazuje jako tekst.\n"}},
    {{"A conversation in Polish in the console window.\n",
      "Every conversation is written to a new log in the current folder\n"
      "(bajdak.001, bajdak.002 and so on), which trelomat-log shows as text.\n"},
     {"Rozmowa po polsku w oknie konsoli.\n",
      "Każda rozmowa trafia do nowego zapisu rozmowy w bieżącym folderze\n"
      "(bajdak.001, bajdak.002 i kolejne), który trelomat-log pokazuje jako tekst.\n"}},
};

std::string helpText(bool polish) {
  const SystemWords& system = kSystemWords[systemKind() == SystemKind::Windows][polish];
  const HelpWords& words = kWords[polish];
  std::string text(words.usage);
  text += system.whatItIs;
  text += words.howItGoes;
  text += system.whereLogsGo;
  text += manualLine(kProgram, polish);
  return text;
}

}  // namespace

Asked askedAbout(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help") return Asked::Help;
    if (argument == "--version") return Asked::Version;
  }
  return Asked::Nothing;
}

int answer(Asked asked) {
  const bool polish = userSpeaksPolish();
  const std::string text =
      asked == Asked::Version ? versionText(kProgram, polish) : helpText(polish);
  const IoResult written = writeStandardOutput(text);
  if (succeeded(written)) return 0;
  writeStandardError(std::string(kProgram) + ": " + std::string(kWords[polish].standardOutput) +
                     ": " + std::string(errorDescription(written.error)) + "\n");
  return written.error;
}
