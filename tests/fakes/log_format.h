// A log as the program writes it, for every test that writes or reads one:
// lines (Mazovia bytes, or their UTF-8 text where a test compares text),
// each ended by CR LF. Header only: the platform's own tests, which link no
// fakes, use it too.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace log_format {

inline constexpr std::string_view kLineEnd = "\r\n";

// One line with its end.
inline std::string line(std::string_view text) {
  return std::string(text) + std::string(kLineEnd);
}

// The log of these lines.
inline std::string logOf(std::initializer_list<std::string_view> lines) {
  std::string log;
  for (const std::string_view text : lines) log += line(text);
  return log;
}

// A log's lines without their ends; the last is what follows the last end
// ("" after a whole line).
inline std::vector<std::string> linesOf(std::string_view log) {
  std::vector<std::string> lines;
  for (std::size_t end; (end = log.find(kLineEnd)) != std::string_view::npos;) {
    lines.emplace_back(log.substr(0, end));
    log.remove_prefix(end + kLineEnd.size());
  }
  lines.emplace_back(log);
  return lines;
}

}  // namespace log_format
