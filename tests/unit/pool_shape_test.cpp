// The shapes of reply pools are checked while compiling: a pool with an
// entry left out, an entry with a variant left out, a frame row with a form
// left out, or an empty sentence does not build; nor does a fixed text with
// a character other than ASCII and the Polish letters, nor a word with a
// capital letter, nor the test of a word that its topic does not list.
// These checks say so, each beside what does build.
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/pools.h"
#include "engine/words.h"
#include "topics/question_frame.h"
#include "topics/words.h"

namespace {

// A string literal that can be a template argument, so that building a
// Sentence from it can be tried without breaking the build.
template <std::size_t N>
struct Literal {
  char text[N];
  constexpr Literal(const char (&s)[N]) : text{} {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <Literal L>
concept BuildsSentence = requires {
  typename std::integral_constant<std::size_t, Sentence(L.text).length>;
};

static_assert(BuildsSentence<"Tak.">);
static_assert(BuildsSentence<"Żółć?">);
static_assert(!BuildsSentence<"">, "an empty sentence");
static_assert(!BuildsSentence<"€">, "a character without a Mazovia code");
// The code page holds these, but the program's texts are Polish.
static_assert(!BuildsSentence<"Café.">, "a letter of the code page that is not Polish");
static_assert(!BuildsSentence<"Ü">);
static_assert(!BuildsSentence<"½">);

template <Literal L>
concept BuildsWord = requires {
  typename std::integral_constant<std::size_t, Word(L.text).text.length>;
};

static_assert(BuildsWord<"imię">);
static_assert(BuildsWord<" hi!">);
static_assert(!BuildsWord<"Imię">, "the line is folded: a capital would never match");
static_assert(!BuildsWord<"imIę">);
static_assert(!BuildsWord<"żÓłć">);

// A topic tests a word on its own only when its list holds it.
template <const auto& kTopic, Literal L>
concept TestsWord = requires {
  typename std::integral_constant<int, TopicWord<kTopic>(L.text).listed.number>;
};

static_assert(TestsWord<kGreetingTopicWords, "dob">);
static_assert(TestsWord<kGreetingTopicWords, "cześć">, "a word of a set of the list");
static_assert(!TestsWord<kGreetingTopicWords, "zzqx">, "a word that no list holds");
static_assert(!TestsWord<kGreetingTopicWords, "tak">, "a word of another topic's list");
static_assert(!TestsWord<kGreetingTopicWords, "Dob">);

// True when Aggregate{{e, e, ...}} with N copies of one entry compiles.
template <class Aggregate, class Entry, std::size_t... I>
constexpr bool bracedWith(std::index_sequence<I...>) {
  return requires(Entry e) {
    Aggregate{{((void)I, e)...}};
  };
}
template <class Aggregate, class Entry, std::size_t N>
concept BuildsFrom = bracedWith<Aggregate, Entry>(std::make_index_sequence<N>{});

static_assert(BuildsFrom<FlatPool, Sentence, 10>);
static_assert(!BuildsFrom<FlatPool, Sentence, 9>, "a pool with an entry left out");
static_assert(BuildsFrom<TieredPool, TieredEntry, 10>);
static_assert(!BuildsFrom<TieredPool, TieredEntry, 9>, "a tiered pool with an entry left out");
using Frame = std::remove_const_t<decltype(kQuestionFrame)>;
static_assert(BuildsFrom<Frame, FrameEntry, 10>);
static_assert(!BuildsFrom<Frame, FrameEntry, 9>, "a frame with a row left out");

// Entries themselves, built member by member.
template <class Entry, std::size_t... I>
constexpr bool membersFrom(std::index_sequence<I...>) {
  return requires(Sentence s) {
    Entry{((void)I, s)...};
  };
}
template <class Entry, std::size_t N>
concept BuildsWithSentences = membersFrom<Entry>(std::make_index_sequence<N>{});

static_assert(BuildsWithSentences<TieredEntry, 3>);
static_assert(!BuildsWithSentences<TieredEntry, 2>, "an entry with a variant left out");
static_assert(BuildsWithSentences<FrameEntry, 8>);
static_assert(!BuildsWithSentences<FrameEntry, 7>, "a frame row with a form left out");
template <class Entry>
concept BuildsNamingOnlyOneForm = requires {
  Entry{.jakiego = "Normalnego."};
};
static_assert(!BuildsNamingOnlyOneForm<FrameEntry>, "a frame row naming only some forms");

}  // namespace
