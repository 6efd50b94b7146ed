// The best guess at a node with its guesses tried on every thread.
#include <algorithm>
#include <mutex>

#include "game/parallel.h"
#include "optimal/search_impl.h"

namespace fiveletter {

namespace {

// Caps to search a node's guesses below, lowest first, when its first guess
// loses a game. To prove that a guess loses one its colourings are searched
// in full, while below a cap a guess is cut as soon as its colourings pass
// it; and once a guess that wins every game is found, its value cuts the
// others as cheaply. Strategies that win every game cost 2.5 to 4 guesses a
// game on most nodes. On a node of every turn left the first guess's bound
// is near enough that the caps cost more than they save (the play-through of
// the shipped list takes half again as long with them): none there.
std::vector<Value> capsFor(const Node& node) {
  std::vector<Value> caps;
  const Value games = node.size();
  for (Value halves = 5;
       node.turnsLeft < kTurns && halves <= 8 && halves < 2 * Value{node.turnsLeft};
       ++halves) {
    caps.push_back(games * halves / 2);
  }
  return caps;
}

// The place in an order of guesses of the `item`th one taken from both of
// its ends in turn, its first `from` left out. Below a cap the guesses go
// so: in hard mode the guesses that tell least now, and so tighten the rule
// least, are often the only ones that win every game, and one found early
// makes the others cheap to cut. Any order gives the same best.
std::size_t fromBothEnds(std::size_t item, std::size_t from, std::size_t size) {
  return item % 2 == 0 ? from + item / 2 : size - 1 - item / 2;
}

}  // namespace

void OptimalSearch::Impl::settleAll(const Node& node,
                                    const std::vector<std::pair<Value, int>>& order,
                                    std::size_t from, BestSoFar& so, Value cap,
                                    const std::function<void()>& settled) {
  std::mutex lock;
  const auto settle = [&](unsigned worker, std::size_t item) {
    const auto [least, guess] = order[item];
    Value bound = -1;
    {
      const std::lock_guard<std::mutex> hold(lock);
      bound = so.boundFor(least, guess);
    }
    // The best may have changed meanwhile, but only for the better, which
    // offer checks again. A guess cut at the cap costs the cap at least.
    bound = std::min(bound, cap);
    const Value found = bound < 0 ? bound : searches[worker].valueOf(node, guess, bound);
    const std::lock_guard<std::mutex> hold(lock);
    so.offer(guess, found, bound);
    settled();
  };
  const bool bothEnds = cap < kNoBound;
  parallelFor(order.size() - from, threads, [&](unsigned worker, std::size_t item) {
    settle(worker, bothEnds ? fromBothEnds(item, from, order.size()) : from + item);
  });
}

ValuedGuess OptimalSearch::Impl::best(
    const Node& node, const std::function<void(std::size_t, std::size_t)>& progress) {
  const std::size_t total = node.guesses->size();
  const auto report = [&](std::size_t done) {
    if (progress) {
      progress(done, total);
    }
  };
  if (node.size() < 3 || node.turnsLeft < 3) {
    const ValuedGuess choice = searches.front().best(node);
    report(total);
    return choice;
  }
  const std::vector<std::pair<Value, int>> order = searches.front().orderedGuesses(node);
  BestSoFar so(memo.find(memoKey(*node.answers, node.turnsLeft, *node.rule)));
  std::size_t done = total - order.size();  // the guesses that split nothing
  // Unless the node's value is known, the first guess alone, its colourings
  // on every thread, so that the others start with a bound.
  std::size_t first = 0;
  if (so.best.guess < 0) {
    const int guess = order.front().second;
    so.offer(guess, valueOf(node, guess), kNoBound);
    first = 1;
    report(++done);
  }
  // Once a guess comes below a cap, below every later guess found at or
  // above it, it is best; every guess cut there costs the cap at least.
  for (const Value cap :
       first == 1 && so.best.value >= kLostGame ? capsFor(node) : std::vector<Value>{}) {
    settleAll(node, order, first, so, cap, [] {});
    if (so.best.value < cap) {
      report(total);
      return so.best;
    }
  }
  settleAll(node, order, first, so, kNoBound, [&] { report(++done); });
  return so.best;
}

}  // namespace fiveletter
