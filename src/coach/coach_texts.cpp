/*
 * Turns figures and words worked out elsewhere into finished sentences, without keeping state or
 * writing to a stream. Small helpers supply the parts that vary, such as singular or plural, and
 * the public functions join them. Line ends are left to the caller, except in the help text, which
 * carries its own.
 */
#include "coach/coach_texts.h"

#include <cstddef>

#include "figures/mean_text.h"

namespace fiveletter {

namespace {

std::string gamesText(int games, bool left) {
  return std::to_string(games) + (games == 1 ? " game" : " games") +
         (left ? " left" : "");
}

}  // namespace

std::string costText(const Cost& cost, int games, bool left) {
  // The mean is taken over games won, so none won must return before it: 15 games with 2 lost and
  // 42 guesses give 13 won and 42 / 13 = 3.23.
  const int won = games - cost.lost;
  if (won == 0) {
    return "It can't win any of the " + gamesText(games, left) + ".";
  }
  const std::string wins =
      cost.lost == 0 ? (games == 1 ? "the " : "all ") + gamesText(games, left)
                     : std::to_string(won) + " of the " + gamesText(games, left);
  return "It wins " + wins + ", " + meanText(cost.guesses, won) +
         (left ? " more guesses on average." : " guesses on average.");
}

std::string nextGuessText(const std::string& guess, bool fits, std::size_t words) {
  const std::string named = "Best next guess: " + guess;
  return fits ? named
              : named + ", which can't be the answer but tells the " +
                    std::to_string(words) + " words apart best.";
}

namespace {

std::string ordinal(int place) {
  // Places count from 0, so 3 gives "4th"; a place outside 0 to 4 would read past the array.
  static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
  return kOrdinals[place];
}

std::string timesText(int count) {
  // The leading space belongs to the result, so that a count of 1 adds nothing before the full
  // stop.
  return count == 1 ? "" : count == 2 ? " twice" : " " + std::to_string(count) + " times";
}

char capital(char letter) {
  // Holds only for the letters a to z.
  return static_cast<char>(letter - 'a' + 'A');
}

}  // namespace

std::string hardBreakText(const HardBreak& broken) {
  // A moved break uses the position and ignores the count; the other kind does the reverse.
  if (broken.kind == HardBreak::Kind::kMoved) {
    return "Hard mode: the " + ordinal(broken.position) + " letter must be " +
           capital(broken.letter) + ".";
  }
  return std::string("Hard mode: the guess must hold ") + capital(broken.letter) +
         timesText(broken.count) + ".";
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string joined;
  for (std::size_t w = 0; w < words.size(); ++w) {
    joined += (w == 0 ? "" : ", ") + words[w];
  }
  return joined;
}

std::string wordsListed(const std::vector<std::string>& words) {
  constexpr std::size_t kWordsShown = 10;
  // The colon comes with the list, so past ten words the caller's sentence closes without a stray
  // one.
  return words.size() <= kWordsShown ? ": " + joinWords(words) : "";
}

std::string poolAlsoText(const std::vector<std::string>& words) {
  const std::size_t count = words.size();
  return "If not, " + std::to_string(count) +
         (count == 1 ? " word of the wider pool fits" : " words of the wider pool fit") +
         wordsListed(words) + ".";
}

const char* coachHelp() {
  return "After each guess, type it and the colours the game gave its letters:\n"
         "  slate 33213  or  slate 3 3 2 1 3\n"
         "  1 green: right letter, right place\n"
         "  2 yellow: in the word, but elsewhere\n"
         "  3 grey: not in the word (or no more copies of it)\n"
         "Commands: undo takes back the last guess, help shows this, quit ends.\n";
}

}  // namespace fiveletter
