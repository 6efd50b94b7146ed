/*
 * Builds the set in steps that lean on each other: the colour table gives the words, the words
 * give the letter index and the root, and the guesses are then masked in parallel from all of
 * these.
 */
#include "gametree/game_set.h"

#include <algorithm>
#include <numeric>

#include "game/parallel.h"
#include "guessloop/apply_feedback.h"

namespace fiveletter {

namespace {

// Works out the mask tests of each colouring that some answer gives `guess`
// (no other is ever looked up).
void maskGuess(GameSet& set, std::size_t guess) {
  // Marked first, so that a colouring shared by many answers is worked out once.
  std::array<bool, kColourings> given{};
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    given[set.colouring(static_cast<int>(guess), answer)] = true;
  }
  for (std::size_t key = 0; key < given.size(); ++key) {
    if (!given[key]) {
      continue;
    }
    const TurnTests turn =
        feedbackTests(set.guesses[guess], colouringOf(static_cast<std::uint8_t>(key)));
    // Each guess has its own run of kColourings entries, so threads masking different guesses
    // never write to the same one.
    MaskTests& tests = set.tests[guess * kColourings + key];
    tests.count = static_cast<std::uint8_t>(turn.count);
    std::transform(
        turn.begin(), turn.end(), tests.tests.begin(),
        [&set](const LetterTest& test) { return maskTest(test, set.letters); });
  }
}

}  // namespace

GameSet makeGameSet(const FiveWords& ordered, const std::vector<std::string>* answers,
                    const std::vector<std::string>& extraGuesses, unsigned threads) {
  GameSet set;
  // Fills only the ColourTable part of the set.
  static_cast<ColourTable&>(set) =
      makeColourTable(ordered, answers, extraGuesses, threads);
  set.letters = indexLetters(set.words);
  // The ids are 16 bits wide and would repeat past 65536 words.
  std::vector<std::uint16_t> all(set.words.size());
  std::iota(all.begin(), all.end(), std::uint16_t{0});
  set.root.build(set.words, set.letters, all.data(), all.size());
  // Sized before the threads start, as they write by index; entries left unfilled keep a count of
  // 0.
  set.tests.assign(set.guesses.size() * kColourings, MaskTests{});
  parallelFor(set.guesses.size(), threads,
              [&set](unsigned, std::size_t guess) { maskGuess(set, guess); });
  return set;
}

}  // namespace fiveletter
