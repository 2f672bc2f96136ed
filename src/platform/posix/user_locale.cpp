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

bool isPolish(std::string_view name) {
  return name.substr(0, 2) == "pl" && (name.size() == 2 || std::strchr("_.@", name[2]));
}

}  // namespace

void takeUserLocale() {
  static bool taken = false;
  if (taken) return;
  taken = true;
  setlocale(LC_MESSAGES, "");
  takeUtf8CharacterType();
}

// Without a messages locale of the user's (C, POSIX, or one that is not
// installed) programs speak English; with one, LANGUAGE may name another
// language first.
bool messagesInPolish() {
  takeUserLocale();
  const char* locale = setlocale(LC_MESSAGES, nullptr);
  if (locale == nullptr) return false;
  const std::string_view name = locale;
  if (name == "C" || name == "POSIX" || name.starts_with("C.")) return false;
  const char* languages = std::getenv("LANGUAGE");
  if (languages != nullptr && *languages != '\0') {
    const std::string_view list = languages;
    return isPolish(list.substr(0, list.find(':')));
  }
  return isPolish(name);
}

}  // namespace posix_locale
