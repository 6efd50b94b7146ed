#include "gametree/game_set.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "game/is_guess.h"
#include "game/parallel.h"
#include "game/score_guess.h"
#include "guessloop/apply_feedback.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

// Numbers every distinct string of the guesses and answers, so that equal
// strings get equal numbers.
void numberWords(GameSet& set) {
  std::map<std::string, int> numbers;
  const auto number = [&numbers](const std::string& word) {
    return numbers.emplace(word, static_cast<int>(numbers.size())).first->second;
  };
  for (const std::string& guess : set.guesses) {
    set.guessWord.push_back(number(guess));
  }
  for (const std::string& answer : set.answers) {
    set.answerWord.push_back(number(answer));
  }
}

// colouringKey(scoreGuess(guess, answer)) for two words of five letters a to
// z, the case of every pair the searches colour, in a few steps: greens
// first, then each other letter of the guess takes a copy of it that the
// answer has left over, or is grey.
std::uint8_t fiveLetterKey(const std::string& guess, const std::string& answer) {
  std::array<std::uint8_t, 26> spare{};  // the answer's letters no green takes
  for (std::size_t p = 0; p < kWordLength; ++p) {
    if (guess[p] != answer[p]) {
      ++spare[static_cast<std::size_t>(answer[p] - 'a')];
    }
  }
  int key = 0;
  for (int p = 0, weight = 1; p < static_cast<int>(kWordLength); ++p, weight *= 3) {
    const auto at = static_cast<std::size_t>(p);
    std::uint8_t& left = spare[static_cast<std::size_t>(guess[at] - 'a')];
    int code = kGreen;
    if (guess[at] != answer[at]) {
      code = left > 0 ? kYellow : kGrey;
      left = static_cast<std::uint8_t>(left - (left > 0));
    }
    key += (code - kGreen) * weight;
  }
  return static_cast<std::uint8_t>(key);
}

// Works out the colours of one guess for every answer, and the mask tests of
// each colouring that some answer gives it (no other is ever looked up).
void colourGuess(GameSet& set, std::size_t guess) {
  const std::string& word = set.guesses[guess];
  const bool wordFits = isGuess(word);
  std::array<bool, kColourings> given{};
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    const std::string& other = set.answers[answer];
    const std::uint8_t key = wordFits && isGuess(other)
                                 ? fiveLetterKey(word, other)
                                 : colouringKey(scoreGuess(word, other));
    set.colours[guess * set.answers.size() + answer] = key;
    given[key] = true;
  }
  for (std::size_t key = 0; key < given.size(); ++key) {
    if (!given[key]) {
      continue;
    }
    const TurnTests turn =
        feedbackTests(word, colouringOf(static_cast<std::uint8_t>(key)));
    MaskTests& tests = set.tests[guess * kColourings + key];
    tests.count = static_cast<std::uint8_t>(turn.count);
    std::transform(
        turn.begin(), turn.end(), tests.tests.begin(),
        [&set](const LetterTest& test) { return maskTest(test, set.letters); });
  }
}

}  // namespace

int GameSet::guessId(const std::string& word) const {
  const auto found = std::find(guesses.begin(), guesses.end(), word);
  return found == guesses.end() ? -1 : static_cast<int>(found - guesses.begin());
}

std::vector<int> GameSet::guessIds(const std::vector<std::string>& opening) const {
  std::vector<int> ids;
  for (const std::string& guess : opening) {
    ids.push_back(guessId(guess));
  }
  return ids;
}

GameSet makeGameSet(const FiveWords& ordered, const std::vector<std::string>* answers,
                    const std::vector<std::string>& extraGuesses, unsigned threads) {
  GameSet set;
  set.words = liveWords(ordered);
  set.guesses = set.words;
  for (const std::string& extra : extraGuesses) {
    if (set.guessId(extra) < 0) {
      set.guesses.push_back(extra);
    }
  }
  set.answers = answers == nullptr ? set.words : *answers;
  numberWords(set);
  set.letters = indexLetters(set.words);
  std::vector<std::uint16_t> all(set.words.size());
  std::iota(all.begin(), all.end(), std::uint16_t{0});
  set.root.build(set.words, set.letters, all.data(), all.size());
  set.colours.assign(set.guesses.size() * set.answers.size(), 0);
  set.tests.assign(set.guesses.size() * kColourings, MaskTests{});
  parallelFor(set.guesses.size(), threads,
              [&set](unsigned, std::size_t guess) { colourGuess(set, guess); });
  return set;
}

}  // namespace fiveletter
