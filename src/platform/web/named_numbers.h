// A table of an enum's values with their names on the page, which the
// build writes into the page's JavaScript.
#pragma once

#include <cstddef>

// True when the rows name the numbers from `first` on, each once.
template <typename Row, std::size_t N>
constexpr bool namesEveryNumberOnce(const Row (&rows)[N], std::size_t first = 0) {
  for (std::size_t number = first; number < first + N; ++number) {
    std::size_t found = 0;
    for (const Row& row : rows) found += std::size_t(row.value) == number ? 1 : 0;
    if (found != 1) return false;
  }
  return true;
}
