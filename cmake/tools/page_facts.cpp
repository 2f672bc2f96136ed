// Writes what the page's JavaScript and style sheet share with the program,
// from the program's own tables, so that the two cannot drift apart:
//
//     page_facts FOLDER PAGE VERSION
//
// writes FOLDER/page_facts.js (the key numbers, the store's failures, the
// rule of a log's name), FOLDER/palette.css (the 16 colours) and
// FOLDER/index.html, the page PAGE with the first and the last log's name
// where it says @FIRST_LOG_NAME@ and @LAST_LOG_NAME@, and the project's
// version where it says @VERSION@. The build runs it, as WebAssembly under
// node, whenever a table or the page changes.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "conversation/log.h"
#include "platform/web/page_keys.h"
#include "platform/web/page_palette.h"
#include "platform/web/store_failure.h"

namespace {

constexpr std::string_view kWarning =
    "// Written by the build from the program's own tables: change them there.\n";

template <typename Table>
std::string members(const Table& table) {
  std::string js;
  for (const auto& row : table) {
    js += "  " + std::string(row.name) + ": " + std::to_string(int(row.value)) + ",\n";
  }
  return js;
}

template <typename... Tables>
std::string enumObject(std::string_view name, const Tables&... tables) {
  return "export const " + std::string(name) + " = Object.freeze({\n" + (members(tables) + ...) +
         "});\n";
}

std::string factsModule() {
  std::string js(kWarning);
  js += "\n// The keys the page hands over to the program: the line editing's, then\n";
  js += "// the page's own.\n";
  js += enumObject("Key", kEditKeyNames, kPageKeyNames);
  js += "\n// How the log store fails.\n";
  js += enumObject("StoreFailure", kStoreFailureNames);
  js += "\n// A log's name: the base name and a number from 1 to the last one, in\n";
  js += "// so many digits.\n";
  js += "export const LogName = Object.freeze({ base: \"" + std::string(kLogBaseName) +
        "\", digits: " + std::to_string(kLogNumberDigits) +
        ", last: " + std::to_string(kMaxLogNumber) + " });\n";
  return js;
}

std::string hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", unsigned(rgb));
  return text;
}

std::string paletteSheet() {
  std::string css = "/* Written by the build from the program's own palette: change it there. */\n";
  css += ":root {\n";
  for (const PageColour& c : kPageColours)
    css += "  --" + std::string(c.name) + ": " + hex(c.rgb) + ";\n";
  css += "}\n\n/* The text in each colour of the palette, by its number. */\n";
  for (const PageColour& c : kPageColours) {
    css +=
        ".c" + std::to_string(int(c.colour)) + " { color: var(--" + std::string(c.name) + "); }\n";
  }
  return css;
}

std::string logName(int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%0*d", kLogNumberDigits, number);
  return std::string(kLogBaseName) + digits;
}

// The page with the first and the last of the logs' names and the version
// put in.
std::string filledPage(std::string page, const std::string& version) {
  const std::pair<std::string_view, std::string> places[] = {
      {"@FIRST_LOG_NAME@", logName(1)},
      {"@LAST_LOG_NAME@", logName(kMaxLogNumber)},
      {"@VERSION@", version}};
  for (const auto& [place, text] : places) {
    for (std::size_t at = page.find(place); at != std::string::npos; at = page.find(place, at)) {
      page.replace(at, place.size(), text);
      at += text.size();
    }
  }
  return page;
}

bool read(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, got);
  const bool wasRead = std::ferror(file) == 0;
  return std::fclose(file) == 0 && wasRead;
}

bool write(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: page_facts FOLDER PAGE VERSION\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  std::string page;
  if (!read(argv[2], page)) {
    std::perror(argv[2]);
    return 1;
  }
  if (!write(folder + "/page_facts.js", factsModule()) ||
      !write(folder + "/palette.css", paletteSheet()) ||
      !write(folder + "/index.html", filledPage(page, argv[3]))) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
