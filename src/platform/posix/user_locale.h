// The user's locale, as the programs of the system take it from the
// environment: messages in the user's language, characters always UTF-8.
#pragma once

namespace posix_locale {

// Takes the user's messages locale, and a character type of UTF-8 whatever
// the environment names: a terminal speaks UTF-8 even where the locale is
// C or POSIX, or not there at all. Once; later calls do nothing.
void takeUserLocale();

// True when the user's messages are in Polish, as gettext would choose them.
bool messagesInPolish();

}  // namespace posix_locale
