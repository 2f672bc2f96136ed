#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/process.h"

namespace {

// The page's log store fails in these ways (web/files.cpp); the words say
// what each means in a browser, in the page's language, with a capital as
// the system's texts have.
struct Description {
  int error;
  std::string_view words;
};
constexpr Description kDescriptions[] = {
    {ENOSPC, "Pamięć przeglądarki dla tej strony jest pełna"},
    {EACCES, "Przeglądarka nie pozwala tej stronie niczego zapisywać"},
    {ESTALE, "Dane strony zostały wyczyszczone w trakcie rozmowy"},
    {EIO, "Wystąpił błąd pamięci przeglądarki"},
};

}  // namespace

std::string_view errorDescription(int error) {
  for (const Description& d : kDescriptions) {
    if (d.error == error) return d.words;
  }
  return strerror(error);
}

// In a page the break key ends a conversation by its exit status, and no
// other signal reaches the program: this is never called there.
void endBySignal(int signal) {
  std::_Exit(128 + signal);
}

// The page stays when its conversation ends.
void holdOwnWindow(std::string_view) {}

bool hasOwnWindow() {
  return false;
}

// The page is in Polish.
bool userSpeaksPolish() {
  return true;
}
