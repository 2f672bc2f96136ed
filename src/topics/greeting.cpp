// Greetings, the farewell that ends the conversation, and silence.
#include "engine/pools.h"
#include "topics/handlers.h"
#include "topics/words.h"

namespace {

// The test of a word on its own: topics/greeting_words.h must list it.
bool containsWord(const ConversationState& s, TopicWord<kGreetingTopicWords> word) {
  // Passing word.listed selects the engine's overload. Passing `word` itself would match this
  // function again and recurse without end.
  return containsWord(s, word.listed);
}

// The order inside a row carries meaning: a cold sentence, a neutral one, then a warm one. A new
// row has to keep it.
constexpr TieredPool kGreetingPool = {{
    {"No cześć. I co z tego?", "Cześć.", "Cześć! Miło cię widzieć, co u ciebie?"},
    {"Cześć... to znowy ty?...", "Sie ma.", "Cześć, już nie mogłem się doczekać!"},
    {"Znowu ty? Myślałem, że już sobie poszedłeś.", "Witam.",
     "Witaj, przyjacielu! Jak ci minął dzień?"},
    {"Daruj sobie te powitania.", "Hej.", "Hej! Dobrze, że jesteś. Co dziś porabiałeś?"},
    {"Cześć... co znowu chcesz?...", "Hi man.", "Cześć! Fajnie, że jesteś!"},
    {"Cześć, nie masz innych kumpli?", "Cześć!", "Cześć! Co słychać?"},
    {"No, witam. Niestety.", "Siemano.", "Siema! Jak się dzisiaj czujesz?"},
    {"Ach, to ty. Trudno.", "Hello.", "Hello! Opowiadaj, co nowego?"},
    {"Nie mam ochoty z tobą gadać.", "Czołem.", "Czołem! Jak tam humor?"},
    {"Tylko nie ty...", "Elo.", "Witaj! Stęskniłem się. Co porabiasz?"},
}};

constexpr Sentence kFarewell = "Cześć.";

constexpr TieredPool kSilencePool = {{
    {"Co, mowę ci odjęło?", "Powiedz coś.", "Co dziś ciekawego w telewizji?"},
    {"Zdechłeś?", "Wszystko w porządku?", "Słyszałeś, co się dzieje w polityce?"},
    {"Nie umiesz mówić?", "Napisz coś...", "Co słychać w Palestynie?"},
    {"Co obraziłeś się?", "Odezwij się!", "Jak ty się nie będziesz odzywał, to ja może też!"},
    {"Jesteś niemową?", "Halo? Coś się stało?", "Jak tam w szkole?"},
    {"Zamurowało cię?", "Czemu milczysz?", "Oglądałeś wczoraj wiadomości?"},
    {"Chyba gadam z trupem.", "No, śmiało, napisz coś.", "Pada u ciebie deszcz?"},
    {"Fochy stroisz?", "Nic nie napisałeś.", "Co sądzisz o naszym rządzie?"},
    {"Milczysz jak zaklęty, nudziarzu.", "Czy wszystko gra?", "Lubisz seriale?"},
    {"Spróbuj coś wpisać - wiesz klawiaturą...", "Hej! Jesteś tam, bracie?",
     "Ładna dzisiaj pogoda?"},
}};

bool isGreeting(const ConversationState& s) {
  // The two parts are looked for separately, so "dzień dobry" and "dobry dzień" both match. "dob"
  // is a stem and also covers "dobrego".
  return containsAny<kGreetingWords>(s) || (containsWord(s, "dzień") && containsWord(s, "dob"));
}

// Each phrase counts once all its parts occur somewhere in the line, in any order and with other
// words between. "no" and "to" are common by themselves, so only "lecę" beside them makes a
// farewell.
bool isFarewell(const ConversationState& s) {
  return (containsWord(s, "do") && containsWord(s, "widzenia")) ||
         (containsWord(s, "sie") && containsWord(s, "ma")) ||
         (containsWord(s, "no") && containsWord(s, "to") && containsWord(s, "lecę")) ||
         containsWord(s, "spadam");
}

// The driver puts a space in front of every line, so only an empty line is
// shorter than two bytes.
bool isSilence(const ConversationState& s) {
  // An empty line arrives as one space, length 1; a single typed ASCII letter gives length 2 and
  // is not silence.
  return s.InputLine.length < 2;
}

}  // namespace

void replyGreeting(ConversationState& s) {
  // Greetings come before farewells, so "cześć, do widzenia" gets a greeting and the conversation
  // goes on.
  if (isGreeting(s)) return answer(s, +15, kGreetingPool);
  if (isFarewell(s)) {
    // There is one farewell sentence and no pool to pick from, so this branch does by hand what
    // the others leave to answer(): it moves the mood and fills ReplyText.
    changeMood(s, +5);
    assign(s.ReplyText, kFarewell.view());
    // This only sets a flag; the handler returns normally with the farewell already in ReplyText.
    s.ExitRequested = true;
    return;
  }
  if (isSilence(s)) return answer(s, -15, kSilencePool);
}
