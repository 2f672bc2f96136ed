/*
 * Splits the embedded bytes into lines on the first call and returns that same vector ever after.
 */
#include "fakes/corpus.h"

namespace {

// The file's bytes, listed by the build.
constexpr unsigned char kCorpus[] = {
#include "corpus_bytes.inc"
};

std::vector<std::string> splitLines() {
  std::vector<std::string> lines;
  std::string line;
  for (const unsigned char byte : kCorpus) {
    if (byte != '\n') {
      line += char(byte);
      continue;
    }
    // A blank line is kept, as an empty string.
    if (!line.starts_with("#")) lines.push_back(line);
    line.clear();
  }
  return lines;
}

}  // namespace

const std::vector<std::string>& corpusLines() {
  static const std::vector<std::string> lines = splitLines();
  return lines;
}
