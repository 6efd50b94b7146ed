// The node search's loops over guesses, for a node of two answers or more.
#include <algorithm>
#include <iterator>
#include <utility>

#include "optimal/node_search.h"

namespace fiveletter {

bool NodeSearch::anAnswerSplitsAll(const Node& node) const {
  for (const int answer : *node.answers) {
    const int guess = context_->answerGuess[static_cast<std::size_t>(answer)];
    if (partitioner_.splitsApart(guess, *node.answers)) {
      return true;
    }
  }
  return false;
}

bool NodeSearch::wonBy(const Node& node, int guess) const {
  const int answer = context_->winner[static_cast<std::size_t>(guess)];
  return answer >= 0 &&
         std::binary_search(node.answers->begin(), node.answers->end(), answer);
}

Value NodeSearch::twoLeftValue(const Node& node, Shape shape) const {
  // With one turn left a colouring wins one of its games and loses the rest.
  const int games = node.size();
  return games + shape.parts + lostValue(games - shape.wins - shape.parts, 1);
}

bool NodeSearch::noGuessSplits(const std::vector<int>& answers,
                               const std::vector<int>& guesses) {
  if (context_->hard) {
    return std::none_of(guesses.begin(), guesses.end(), [&](int guess) {
      return partitioner_.splitsApart(guess, answers);
    });
  }
  if (losingTwoLeft_.heldBy(answers) != nullptr) {
    return true;
  }
  // Two answers that each guess fails to tell apart make a set that no
  // guess splits either. Most guesses fail on answers already taken, which
  // keeps the set small and each guess quick to try.
  std::vector<int> held;
  for (const int guess : guesses) {
    if (held.empty() || partitioner_.splitsApart(guess, held)) {
      const auto [earlier, later] = partitioner_.sameColouring(guess, answers);
      if (earlier < 0) {
        return false;
      }
      for (const int answer : {earlier, later}) {
        const auto at = std::lower_bound(held.begin(), held.end(), answer);
        if (at == held.end() || *at != answer) {
          held.insert(at, answer);
        }
      }
    }
  }
  losingTwoLeft_.add(std::move(held));
  return true;
}

bool NodeSearch::losesAfter(int guess, const std::vector<int>& answers, bool search,
                            const std::vector<int>** lost) {
  // Parts come largest first, and two answers are always told apart.
  for (const Part& part : partitioner_.split(guess, answers)) {
    if (part.answers.size() < 3) {
      break;
    }
    const std::vector<int>* held = losingTwoLeft_.heldBy(part.answers);
    if (held == nullptr && search && noGuessSplits(part.answers, context_->guesses)) {
      held = losingTwoLeft_.heldBy(part.answers);
    }
    if (held != nullptr) {
      *lost = held;
      return true;
    }
  }
  return false;
}

void NodeSearch::keepLosingCore(const Node& node) {
  if (context_->hard) {
    return;
  }
  std::vector<int> core;
  for (const int guess : *node.guesses) {
    const std::vector<int>* lost = nullptr;
    if (!core.empty() && losesAfter(guess, core, false, &lost)) {
      continue;
    }
    if (!losesAfter(guess, *node.answers, true, &lost)) {
      return;  // only when the losing sets are full
    }
    std::vector<int> both;
    std::set_union(core.begin(), core.end(), lost->begin(), lost->end(),
                   std::back_inserter(both));
    core.swap(both);
  }
  losingThreeLeft_.add(std::move(core));
}

Value NodeSearch::losingFloor(const std::vector<int>& answers, int turnsLeft) const {
  // A game lost costs kLostGame and the turns left; of the others one costs
  // a guess at least, every other two.
  const Value games = static_cast<Value>(answers.size());
  if (context_->hard || games < 3) {
    return 0;
  }
  if (turnsLeft == 2 && losingTwoLeft_.heldBy(answers) != nullptr) {
    return kLostGame + 2 * games - 1;
  }
  if (turnsLeft == 3 && losingThreeLeft_.heldBy(answers) != nullptr) {
    return kLostGame + 2 * games;
  }
  return 0;
}

Value NodeSearch::twoLeft(const Node& node, Value bound) {
  const Value games = node.size();
  if (anAnswerSplitsAll(node)) {
    return 2 * games - 1;
  }
  // No answer tells the others apart, so no guess costs less than one that
  // tells them all apart.
  if (!noGuessSplits(*node.answers, *node.guesses)) {
    return 2 * games;
  }
  // Every guess loses a game, then. One that loses `lost` games with one
  // turn left after it costs 2 * games - 1 + lost * kLostGame at least, its
  // other games won on the next guess and one, at best, on this one. So only
  // guesses that lose fewer than `cut` games can come below the bound, and
  // only those that lose no more than the best so far can beat it: counting
  // a guess's losses stops as soon as it passes them.
  const auto floorOf = [&](Value lost) { return 2 * games - 1 + lost * kLostGame; };
  const Value cut = std::min(games, (bound - floorOf(0) + kLostGame - 1) / kLostGame);
  if (cut <= 1) {
    return floorOf(1);
  }
  Value best = kNoBound;
  int most = static_cast<int>(cut) - 1;
  // Whether `guess` costs the least that any guess can.
  const auto offer = [&](int guess) {
    const int lost = partitioner_.lostWithOneLeft(guess, *node.answers, most);
    if (lost <= most) {
      const int wins = wonBy(node, guess) ? 1 : 0;
      best = std::min(best, twoLeftValue(node, {wins, node.size() - wins - lost}));
      most = lost;
    }
    return best == floorOf(1);
  };
  // The answers first: one of them that loses a single game is best.
  for (const int answer : *node.answers) {
    const int guess = context_->answerGuess[static_cast<std::size_t>(answer)];
    if (guess >= 0 && offer(guess)) {
      return best;
    }
  }
  // Any other guess wins no game now: one that loses a single game is best
  // of them.
  for (const int guess : *node.guesses) {
    if (offer(guess) || best == floorOf(1) + 1) {
      break;
    }
  }
  return best < kNoBound ? best : floorOf(cut);
}

std::vector<std::pair<Value, int>> NodeSearch::orderedGuesses(const Node& node) {
  const int games = node.size();
  // Each game pays this guess; with two turns left or more a colouring of
  // one game costs 1, one of s games 2s - 1 at least (leastValue): a guess
  // costs 3 * games - rank at least, rank = 2 * wins + parts.
  std::vector<int> rank(node.guesses->size());
  std::vector<int> ofRank(2 * static_cast<std::size_t>(games) + 2, 0);
  for (std::size_t i = 0; i < rank.size(); ++i) {
    const Shape shape = partitioner_.shape((*node.guesses)[i], *node.answers);
    // A guess that splits nothing leaves the same games with a turn fewer,
    // and a stricter rule, and each game won pays one guess more: it is worse
    // than the best strategy of the node, never equal.
    rank[i] = shape.wins == 0 && shape.parts <= 1 ? 0 : 2 * shape.wins + shape.parts;
    ++ofRank[static_cast<std::size_t>(rank[i])];
  }
  // Sorted by counting, highest rank first, each rank in guess order.
  std::vector<std::size_t> next(ofRank.size(), 0);
  for (std::size_t r = ofRank.size() - 1, at = 0; r > 0; --r) {
    next[r] = at;
    at += static_cast<std::size_t>(ofRank[r]);
  }
  std::vector<std::pair<Value, int>> order(rank.size() -
                                           static_cast<std::size_t>(ofRank[0]));
  for (std::size_t i = 0; i < rank.size(); ++i) {
    if (rank[i] > 0) {
      order[next[static_cast<std::size_t>(rank[i])]++] = {3 * Value{games} - rank[i],
                                                          (*node.guesses)[i]};
    }
  }
  return order;
}

MemoEntry NodeSearch::oneGuessBound(const Node& node) {
  const Value least = leastValue(node.size(), node.turnsLeft);
  int rank = 0;
  if (anAnswerSplitsAll(node)) {
    return {least, true};
  }
  // As in orderedGuesses: 3 * games - rank at least, for the guess of
  // highest rank; one that splits nothing is never best.
  for (const int guess : *node.guesses) {
    const Shape shape = partitioner_.shape(guess, *node.answers);
    if (shape.wins == 1 || shape.parts > 1) {
      rank = std::max(rank, 2 * shape.wins + shape.parts);
    }
  }
  return {std::max(least, 3 * Value{node.size()} - rank), false};
}

Value NodeSearch::searchGuesses(const Node& node, Value floor, Value bound) {
  // An answer that tells every other one apart costs the least any strategy
  // can: one game won now, every other on the next guess.
  if (anAnswerSplitsAll(node)) {
    return leastValue(node.size(), node.turnsLeft);
  }
  Value best = bound;
  Value leastCut = kNoBound;  // the least value of a guess not below the bound
  for (const auto& [least, guess] : orderedGuesses(node)) {
    // Guesses come in the order of their least values: none from here on can
    // cost less than the best.
    if (least >= best) {
      leastCut = std::min(leastCut, least);
      break;
    }
    const Value found = valueOf(node, guess, best);
    if (found < best) {
      best = found;
      // No guess costs less than the floor: one that reaches it is best.
      if (best <= floor) {
        break;
      }
    } else {
      leastCut = std::min(leastCut, found);
    }
  }
  return best < bound ? best : leastCut;
}

}  // namespace fiveletter
