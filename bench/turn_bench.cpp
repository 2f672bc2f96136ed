// Nanoseconds per turn: fold, reply chain and finishing, as the driver runs
// them, over a corpus of typed lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "conversation/reply_to_line.h"
#include "platform/random.h"
#include "text/utf8.h"

// A fixed sequence of draws, so that every run takes the same branches.
namespace {
std::uint64_t state = 0x9E3779B97F4A7C15u;
}
void seedRandomFromClock() {}
int randomBelow(int bound) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return int(state % std::uint64_t(bound));
}

namespace {

// Lines of the corpus file, as Mazovia; "#" starts a section name.
struct Corpus {
  std::vector<std::string> all;
  std::vector<std::string> noMatch;
};

const Corpus& corpus() {
  static const Corpus loaded = [] {
    Corpus c;
    std::ifstream in(TRELOMAT_CORPUS);
    std::string line;
    bool inNoMatch = false;
    while (std::getline(in, line)) {
      if (line.rfind("#", 0) == 0) {
        inNoMatch = line.find("no match") != std::string::npos;
        continue;
      }
      ShortString typed;
      utf8::Decoder d;
      utf8::appendAsMazovia(typed, d, line, 126);
      c.all.emplace_back(view(typed));
      if (inNoMatch) c.noMatch.emplace_back(view(typed));
    }
    if (c.all.empty() || c.noMatch.empty()) std::fprintf(stderr, "empty corpus\n");
    return c;
  }();
  return loaded;
}

void runTurns(benchmark::State& bench, const std::vector<std::string>& lines) {
  ConversationState s;
  s.MoodScore = 20;
  s.MoodTier = Tier::Neutral;
  std::size_t next = 0;
  for (auto _ : bench) {
    const std::string& typed = lines[next];
    next = next + 1 == lines.size() ? 0 : next + 1;
    replyToLine(s, typed);
    benchmark::DoNotOptimize(s.ReplyText);
    clear(s.ReplyText);
    s.ExitRequested = false;
    if (s.MoodScore > 200 || s.MoodScore < -200) s.MoodScore = 20;  // keep all tiers in play
  }
  bench.SetItemsProcessed(bench.iterations());
}

void Corpus_AllLines(benchmark::State& bench) {
  runTurns(bench, corpus().all);
}
void Corpus_NoMatch(benchmark::State& bench) {
  runTurns(bench, corpus().noMatch);
}

BENCHMARK(Corpus_AllLines);
BENCHMARK(Corpus_NoMatch);

}  // namespace

BENCHMARK_MAIN();
