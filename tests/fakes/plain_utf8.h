// The UTF-8 form of Mazovia text made by the plain form of the conversion,
// as a string, for the tests that hold the fast form to it.
#pragma once

#include <string>
#include <string_view>

#include "text/utf8.h"

inline std::string plainUtf8(std::string_view mazovia) {
  std::string out;
  utf8::appendAsUtf8ByteByByte(out, mazovia);
  return out;
}
