#include "platform/posix/user_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace posix_locale {
namespace {

bool characterTypeIsUtf8() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8";
}

// The line editor takes its character type from the environment each time
// it starts a line, not from the process: the variable that decides it
// for LC_CTYPE is made to name the locale the process took.
void tellLineEditor(const char* locale) {
  const char* all = std::getenv("LC_ALL");
  setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", locale, 1);
}

void takeUtf8CharacterType() {
  if (setlocale(LC_CTYPE, "") != nullptr && characterTypeIsUtf8()) return;
  for (const char* name : {"C.UTF-8", "C.utf8"}) {
    if (const char* taken = setlocale(LC_CTYPE, name)) {
      tellLineEditor(taken);
      return;
    }
  }
}

// A locale's or a language's name: the language, then _territory, .codeset
// or @modifier.
bool isLanguage(std::string_view name, std::string_view language) {
  return name.starts_with(language) &&
         (name.size() == language.size() || std::strchr("_.@", name[language.size()]) != nullptr);
}

// LANGUAGE lists languages in the user's order. gettext takes the first
// that has a translation, and English needs none: the system's texts, and
// so the program's, are in the first language of the list that is not
// English, or in English when all of them are.
bool firstNotEnglishIsPolish(std::string_view list) {
  while (!list.empty()) {
    const std::size_t end = list.find(':');
    const std::string_view language = list.substr(0, end);
    if (!language.empty() && !isLanguage(language, "en")) return isLanguage(language, "pl");
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

void takeUserLocale() {
  static bool taken = false;
  if (taken) return;
  taken = true;
  setlocale(LC_MESSAGES, "");
  takeUtf8CharacterType();
}

// In the C and POSIX locales (a locale that is not installed among them)
// programs speak English; in any other, LANGUAGE goes before the locale's
// own language, as gettext has it.
bool messagesInPolish() {
  takeUserLocale();
  const char* locale = setlocale(LC_MESSAGES, nullptr);
  if (locale == nullptr) return false;
  const std::string_view name = locale;
  if (name == "C" || name == "POSIX") return false;
  const char* languages = std::getenv("LANGUAGE");
  if (languages != nullptr && *languages != '\0') return firstNotEnglishIsPolish(languages);
  return isLanguage(name, "pl");
}

}  // namespace posix_locale
