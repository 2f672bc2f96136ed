// A text with places for words that only the running program knows, such
// as a file's name or the system's word for a folder:
//
//   filledIn("Zmień nazwę @ @.", {"katalogu", "bajdak.001"})
//       == "Zmień nazwę katalogu bajdak.001."
//
// Each @ takes the next word, in order; an @ left without one stays. The
// texts hold no @ of their own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

std::string filledIn(std::string_view text, std::initializer_list<std::string_view> words);
