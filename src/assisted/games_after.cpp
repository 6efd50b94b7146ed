/*
 * Rebuilds the state of a game from its guesses and colours, as one branch that a ranking can go
 * on from. Answers and live words are filtered apart: answers by the colouring of each turn, list
 * words by letter tests. The two sets can differ, as an answer need not be a list word.
 */
#include "assisted/games_after.h"

#include <utility>

#include "assisted/rank_guesses.h"
#include "game/answers_that_fit.h"
#include "game/colouring.h"

namespace fiveletter {

namespace {

// The guesses of `opening` with their colourings.
std::vector<Turn> turnsOf(const GameSet& set, const std::vector<int>& opening,
                          const std::vector<std::uint8_t>& colourings) {
  std::vector<Turn> turns;
  for (std::size_t i = 0; i < opening.size(); ++i) {
    turns.push_back(
        {set.guesses[static_cast<std::size_t>(opening[i])], colouringOf(colourings[i])});
  }
  return turns;
}

// The list words that pass the letter tests of every guess and its colours,
// in table order. Only colourings some answer gives have tests worked out.
std::vector<std::uint16_t> liveAfter(const GameSet& set, const std::vector<int>& opening,
                                     const std::vector<std::uint8_t>& colourings) {
  std::vector<Block> live(set.root.blocks()), next(set.root.blocks());
  set.root.fill(live.data());
  for (std::size_t i = 0; i < opening.size(); ++i) {
    const MaskTests& tests = set.testsFor(opening[i], colourings[i]);
    // The tests read live and write next, so the swap makes each result the input for the next
    // guess.
    set.root.narrow(live.data(), tests.tests.data(), tests.count, next.data());
    live.swap(next);
  }
  std::vector<std::uint16_t> ids;
  for (std::size_t bit = 0; bit < set.words.size(); ++bit) {
    // Word 70, for example, is bit 6 of block 1.
    if ((live[bit / 64] >> (bit % 64) & 1) != 0) {
      ids.push_back(set.root.id(bit));
    }
  }
  return ids;
}

}  // namespace

bool gamesAfter(const GameSet& set, const std::vector<int>& opening,
                const std::vector<std::uint8_t>& colourings, Prefix& games) {
  Pending branch{{}, {}, {}, static_cast<int>(opening.size())};
  for (const int answer :
       answersThatFit(set.answers, turnsOf(set, opening, colourings))) {
    branch.answers.push_back(static_cast<std::uint64_t>(answer));
  }
  // This must come before liveAfter, which looks up tests worked out only for colourings some
  // answer gives.
  if (branch.answers.empty()) {
    return false;
  }
  const std::vector<std::uint16_t> ids = liveAfter(set, opening, colourings);
  // The new universe holds the live words alone, so its bits all start live.
  branch.universe.build(set.words, set.letters, ids.data(), ids.size());
  branch.live.resize(branch.universe.blocks());
  branch.universe.fill(branch.live.data());
  games = branchPrefix(opening, std::move(branch));
  return true;
}

}  // namespace fiveletter
