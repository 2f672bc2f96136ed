// The UTF-8 form of Mazovia text made the plain way, a byte at a time
// through the byte table, for the tests that hold a quicker form to it.
#pragma once

#include <string>
#include <string_view>

std::string plainUtf8(std::string_view mazovia);
