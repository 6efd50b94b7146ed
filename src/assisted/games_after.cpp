#include "assisted/games_after.h"

#include <utility>

#include "assisted/rank_guesses.h"

namespace fiveletter {

namespace {

bool givesAll(const GameSet& set, const std::vector<int>& opening,
              const std::vector<std::uint8_t>& colourings, std::size_t answer) {
  for (std::size_t i = 0; i < opening.size(); ++i) {
    if (set.colouring(opening[i], answer) != colourings[i]) {
      return false;
    }
  }
  return true;
}

// The list words that pass the letter tests of every guess and its colours,
// in table order. Only colourings some answer gives have tests worked out.
std::vector<std::uint16_t> liveAfter(const GameSet& set, const std::vector<int>& opening,
                                     const std::vector<std::uint8_t>& colourings) {
  std::vector<Block> live(set.root.blocks()), next(set.root.blocks());
  set.root.fill(live.data());
  for (std::size_t i = 0; i < opening.size(); ++i) {
    const MaskTests& tests = set.testsFor(opening[i], colourings[i]);
    set.root.narrow(live.data(), tests.tests.data(), tests.count, next.data());
    live.swap(next);
  }
  std::vector<std::uint16_t> ids;
  for (std::size_t bit = 0; bit < set.words.size(); ++bit) {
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
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    if (givesAll(set, opening, colourings, answer)) {
      branch.answers.push_back(answer);
    }
  }
  if (branch.answers.empty()) {
    return false;
  }
  const std::vector<std::uint16_t> ids = liveAfter(set, opening, colourings);
  branch.universe.build(set.words, set.letters, ids.data(), ids.size());
  branch.live.resize(branch.universe.blocks());
  branch.universe.fill(branch.live.data());
  games = branchPrefix(opening, std::move(branch));
  return true;
}

}  // namespace fiveletter
