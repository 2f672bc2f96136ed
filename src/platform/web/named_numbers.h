// A table of an enum's values with their names on the page, which the
// build writes into the page's JavaScript.
#pragma once

#include <cstddef>

// True when the rows name the numbers 0 to their count less one, each once.
template <typename Row, std::size_t N>
constexpr bool namesEveryNumberOnce(const Row (&rows)[N]) {
  for (std::size_t number = 0; number < N; ++number) {
    std::size_t found = 0;
    for (const Row& row : rows) found += std::size_t(row.value) == number ? 1 : 0;
    if (found != 1) return false;
  }
  return true;
}
