// The coach's rules stated again for its fuzz oracle, so that its screens are
// not checked against the very code that made them: how a typed line reads
// (coach_line.h, read_line.h), which words fit the colours typed (by the
// game's own colouring), and what hard mode asks of a guess (hard_rule.h).
#ifndef FIVELETTER_FUZZ_COACH_RULES_H_
#define FIVELETTER_FUZZ_COACH_RULES_H_

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "coach/read_line.h"
#include "game/colours.h"
#include "game/score_guess.h"

namespace fiveletter {

// A guess and the colours typed with it.
struct Played {
  std::string guess;
  TurnCodes codes{};
};
using Game = std::vector<Played>;

inline bool isLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}

inline bool isFiveLetters(const std::string& word) {
  return word.size() == kWordLength &&
         std::all_of(word.begin(), word.end(), isLowerLetter);
}

inline bool isAllGreen(const TurnCodes& codes) {
  return std::all_of(codes.begin(), codes.end(), [](int code) { return code == kGreen; });
}

inline std::string digitsOf(const TurnCodes& codes) {
  std::string digits;
  for (int code : codes) {
    digits += static_cast<char>('0' + code);
  }
  return digits;
}

// Whether `word` could be the answer after `game`: the game colours every
// guess of it against `word` as typed.
inline bool fitsGame(const std::string& word, const Game& game) {
  return std::all_of(game.begin(), game.end(), [&word](const Played& turn) {
    return scoreGuess(turn.guess, word) == turn.codes;
  });
}

inline std::vector<std::string> wordsFitting(const std::vector<std::string>& words,
                                             const Game& game) {
  std::vector<std::string> fit;
  std::copy_if(words.begin(), words.end(), std::back_inserter(fit),
               [&game](const std::string& word) { return fitsGame(word, game); });
  return fit;
}

// A line as the coach reads it.
struct LineRead {
  enum class Kind { kGuess, kUndo, kQuit, kHelp, kBadGuess, kBadColours, kUnknown };
  Kind kind = Kind::kUnknown;
  Played played;  // kGuess: the guess, lower case, and its colours
};

inline bool isBlankByte(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// What the coach keeps of a line: each run of blanks cut to its first
// blank, then its first kLineKept bytes.
inline std::string keptText(const std::string& line) {
  std::string kept;
  for (std::size_t i = 0; i < line.size() && kept.size() < kLineKept; ++i) {
    if (!(isBlankByte(line[i]) && i > 0 && isBlankByte(line[i - 1]))) {
      kept += line[i];
    }
  }
  return kept;
}

// The blank-separated words of the line kept, capitals folded.
inline std::vector<std::string> wordsOfLine(const std::string& line) {
  std::string folded = keptText(line);
  for (char& c : folded) {
    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  std::istringstream in(folded);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

inline LineRead wordAlone(const std::string& word) {
  using Kind = LineRead::Kind;
  const Kind kind = word == "undo"        ? Kind::kUndo
                    : word == "quit"      ? Kind::kQuit
                    : word == "help"      ? Kind::kHelp
                    : isFiveLetters(word) ? Kind::kBadColours
                                          : Kind::kUnknown;
  return {kind, {}};
}

// A first word of five letters and the words after it: its colours, when
// they are five digits 1 to 3 in all.
inline LineRead guessOf(const std::vector<std::string>& words) {
  std::string digits;
  for (std::size_t w = 1; w < words.size(); ++w) {
    digits += words[w];
  }
  const bool colours = digits.size() == kWordLength &&
                       std::all_of(digits.begin(), digits.end(),
                                   [](char c) { return c >= '1' && c <= '3'; });
  LineRead read{colours ? LineRead::Kind::kGuess : LineRead::Kind::kBadColours,
                {words[0], {}}};
  for (std::size_t p = 0; colours && p < kWordLength; ++p) {
    read.played.codes[p] = digits[p] - '0';
  }
  return read;
}

inline LineRead readLineAsCoach(const std::string& line) {
  const std::vector<std::string> words = wordsOfLine(line);
  if (words.size() < 2) {
    return words.empty() ? LineRead{} : wordAlone(words[0]);
  }
  if (isFiveLetters(words[0])) {
    return guessOf(words);
  }
  const auto holdsDigit = [](const std::string& word) {
    return std::any_of(word.begin(), word.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool meantAsGuess =
      std::any_of(words[0].begin(), words[0].end(), isLowerLetter) &&
      std::any_of(words.begin() + 1, words.end(), holdsDigit);
  return {meantAsGuess ? LineRead::Kind::kBadGuess : LineRead::Kind::kUnknown, {}};
}

// Hard mode after `game`: each letter shown green stays in its place, the
// places in order; the first that `guess` moves, as the coach words it.
inline std::string movedGreen(const Game& game, const std::string& guess) {
  static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
  for (std::size_t p = 0; p < kWordLength; ++p) {
    for (const Played& turn : game) {
      if (turn.codes[p] == kGreen && guess[p] != turn.guess[p]) {
        return std::string("the ") + kOrdinals[p] + " letter must be " +
               static_cast<char>(turn.guess[p] - 'a' + 'A');
      }
    }
  }
  return "";
}

// The most copies of `letter` that one guess of `game` showed green or yellow.
inline std::size_t mostShown(const Game& game, char letter) {
  std::size_t most = 0;
  for (const Played& turn : game) {
    std::size_t shown = 0;
    for (std::size_t p = 0; p < kWordLength; ++p) {
      shown += turn.guess[p] == letter && turn.codes[p] != kGrey;
    }
    most = std::max(most, shown);
  }
  return most;
}

// Hard mode after `game`: each letter shown green or yellow is held at least
// as often as one guess showed it; the first letter, a to z, that `guess`
// holds too few times, as the coach words it.
inline std::string missingLetter(const Game& game, const std::string& guess) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::size_t least = mostShown(game, letter);
    if (static_cast<std::size_t>(std::count(guess.begin(), guess.end(), letter)) <
        least) {
      const std::string times = least == 1   ? ""
                                : least == 2 ? " twice"
                                             : " " + std::to_string(least) + " times";
      return std::string("the guess must hold ") + static_cast<char>(letter - 'a' + 'A') +
             times;
    }
  }
  return "";
}

// The first rule of hard mode that `guess` (five letters a to z) breaks after
// `game`, or "" when it keeps them all.
inline std::string hardBreakOf(const Game& game, const std::string& guess) {
  const std::string moved = movedGreen(game, guess);
  return moved.empty() ? missingLetter(game, guess) : moved;
}

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_RULES_H_
