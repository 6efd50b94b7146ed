// The coach's sentences as its fuzz oracle expects them, written out again
// from what the player is shown (tests/e2e/coach_session_test.py shows each),
// and the few parts of a screen the oracle reads back: the words said to fit,
// the answer named, a suggested guess and what it is said to cost.
#ifndef FIVELETTER_FUZZ_COACH_SCREENS_H_
#define FIVELETTER_FUZZ_COACH_SCREENS_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "testing/ends_with.h"

namespace fiveletter {

inline constexpr const char* kBadGuessText = "A guess needs five letters a to z.\n";
inline constexpr const char* kBadColoursText =
    "The colours need five digits 1 to 3, like slate 33213.\n";
inline constexpr const char* kUnknownText =
    "Type a guess and its colours, like slate 33213, or help.\n";
inline constexpr const char* kNoWordFirstText =
    "No word gives those colours: check for a typing slip.\n";
inline constexpr const char* kNoWordText =
    "No word gives those colours after your guesses: check for a typing slip, or undo "
    "an earlier one.\n";
inline constexpr const char* kNothingToUndoText = "Nothing to undo.\n";
inline constexpr const char* kUndoSlipText =
    " If a colouring before was a slip, undo takes it back.\n";
inline constexpr const char* kAgainText =
    " again tells nothing new; undo takes it back.\n";
inline constexpr const char* kNewGameText = "\nNew game.\n";
inline constexpr const char* kFirstGuessText = "Best first guess: ";
inline constexpr const char* kNextGuessText = "Best next guess: ";
inline constexpr const char* kNamedText = "The answer is ";
inline constexpr const char* kPoolTooText = "If not, ";

inline std::string guessCount(std::size_t guesses) {
  return std::to_string(guesses) + (guesses == 1 ? " guess" : " guesses");
}

inline std::string wordsJoined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    joined += (joined.empty() ? "" : ", ") + word;
  }
  return joined;
}

// The line that says which words fit: all of them, up to ten.
inline std::string fitsText(const std::vector<std::string>& words, bool fromPool) {
  const std::size_t count = words.size();
  const std::string said =
      fromPool ? "No word of the list fits, but " + std::to_string(count) +
                     " of the wider pool " + (count == 1 ? "does" : "do")
               : std::to_string(count) + (count == 1 ? " word fits" : " words fit");
  return said + (count <= 10 ? ": " + wordsJoined(words) : "") + ".\n";
}

// The line after a list word named, when words of the pool fit too.
inline std::string poolTooText(const std::vector<std::string>& words) {
  const std::size_t count = words.size();
  return kPoolTooText + std::to_string(count) +
         (count == 1 ? " word of the wider pool fits" : " words of the wider pool fit") +
         (count <= 10 ? ": " + wordsJoined(words) : "") + ".\n";
}

inline std::string lostText(const std::vector<std::string>& words, bool fromPool) {
  const bool one = words.size() == 1;
  return std::string("That was your last guess: the game is lost.\n") +
         (one ? "The word " : "The words ") + (fromPool ? "of the wider pool " : "") +
         (one ? "that fits: " : "that fit: ") + wordsJoined(words) + ".\n";
}

inline std::string namedText(const std::string& word, std::size_t guessesMade) {
  return kNamedText + word + "\nType it in to win in " + guessCount(guessesMade + 1) +
         ".\n";
}

// What follows the best next guess `guess`: nothing when it is one of the
// words that fit, else that it can't be the answer but tells them apart.
inline std::string notAnAnswerText(const std::string& guess,
                                   const std::vector<std::string>& fitting) {
  if (std::find(fitting.begin(), fitting.end(), guess) != fitting.end()) {
    return "";
  }
  return ", which can't be the answer but tells the " + std::to_string(fitting.size()) +
         " words apart best.";
}

inline std::string wonText(std::size_t guesses) {
  return "You won in " + guessCount(guesses) + "!\n";
}

// The line of `text` from `from` on, without its line end; `from` moves past it.
inline std::string lineAt(const std::string& text, std::size_t& from) {
  const std::size_t end = std::min(text.find('\n', from), text.size());
  std::string line = text.substr(from, end - from);
  from = end + 1;
  return line;
}

// Whether `line` is a sentence that says how many words fit.
inline bool saysWhatFits(const std::string& line) {
  const bool counted = !line.empty() && line[0] >= '0' && line[0] <= '9' &&
                       line.find(" fit") != std::string::npos;
  return counted || startsWith(line, "No word of the list fits") ||
         (startsWith(line, "The word") && line.find(" that fit") != std::string::npos) ||
         (startsWith(line, kPoolTooText) && line.find(" fit") != std::string::npos);
}

// The words after ": " on the lines of `screen` that list words, and whether
// one of those lines lists words of the pool; the word after "The answer is ";
// whether pool words are said to fit too after it, and those it lists.
struct ScreenWords {
  std::vector<std::string> listed;
  bool fromPool = false;
  std::string named;
  bool poolToo = false;
  std::vector<std::string> poolListed;
};

// The words `line` lists after ": " go to `listed`; false when it lists none.
inline bool addListed(const std::string& line, std::vector<std::string>& listed) {
  const std::size_t colon = line.find(": ");
  if (colon == std::string::npos || line.empty() || line.back() != '.') {
    return false;
  }
  const std::string list = line.substr(colon + 2, line.size() - colon - 3) + ", ";
  for (std::size_t at = 0, comma; (comma = list.find(", ", at)) != std::string::npos;
       at = comma + 2) {
    listed.push_back(list.substr(at, comma - at));
  }
  return true;
}

inline void readWordsLine(const std::string& line, ScreenWords& words) {
  if (startsWith(line, kNamedText)) {
    words.named = line.substr(std::string(kNamedText).size());
  } else if (startsWith(line, kPoolTooText)) {
    words.poolToo = true;
    addListed(line, words.poolListed);
  } else if (line.find(" fit") != std::string::npos && !startsWith(line, "Type") &&
             addListed(line, words.listed)) {
    words.fromPool |= line.find("of the wider pool") != std::string::npos;
  }
}

inline ScreenWords wordsOnScreen(const std::string& screen) {
  ScreenWords words;
  for (std::size_t from = 0; from < screen.size();) {
    readWordsLine(lineAt(screen, from), words);
  }
  return words;
}

// Whether `mean`, "d.dd", is a mean of guesses from 1 to `most`.
inline bool meanWithin(const std::string& mean, int most) {
  if (mean.size() != 4 || mean[1] != '.' ||
      mean.find_first_not_of("0123456789.") != std::string::npos) {
    return false;
  }
  const int value = (mean[0] - '0') * 100 + (mean[2] - '0') * 10 + (mean[3] - '0');
  return value >= 100 && value <= most * 100;
}

// Whether `wins` says how many of `games` games, `of`, a strategy wins: all,
// or a number between none and all.
inline bool winsRight(const std::string& wins, const std::string& of, int games) {
  if (wins == (games == 1 ? "the " : "all ") + of) {
    return true;
  }
  const std::size_t digits = wins.find_first_not_of("0123456789");
  if (digits == 0 || digits > 4 || digits == std::string::npos ||
      wins.substr(digits) != " of the " + of) {
    return false;
  }
  const int won = std::stoi(wins.substr(0, digits));
  return won >= 1 && won < games;
}

// Whether `line` says what a strategy costs over `games` games after
// `guessesMade` guesses: none won, or how many, and the mean guesses of a
// game won, counted from the next guess, so at most the guesses left of six.
// `left`, mid-game, says "games left" and "more guesses".
inline bool costLineRight(const std::string& line, int games, int guessesMade,
                          bool left) {
  const std::string of =
      std::to_string(games) + (games == 1 ? " game" : " games") + (left ? " left" : "");
  const std::string start = "It wins ",
                    tail = left ? " more guesses on average." : " guesses on average.";
  const std::size_t comma = line.rfind(", ");
  if (line == "It can't win any of the " + of + ".") {
    return true;
  }
  return startsWith(line, start) && comma != std::string::npos &&
         line.size() == comma + 6 + tail.size() && endsWith(line, tail) &&
         winsRight(line.substr(start.size(), comma - start.size()), of, games) &&
         meanWithin(line.substr(comma + 2, 4), 6 - guessesMade);
}

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_SCREENS_H_
