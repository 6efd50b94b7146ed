// Times the coach's answer to its own first guess on the shipped list, for
// each rule set: the search's best second guess from a fresh search (what the
// coach would do without its stored table) over the colouring that is
// slowest to search, against the stored table's answer for it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "coach/stored_openings.h"
#include "game/answers_that_fit.h"
#include "game/colour_table.h"
#include "game/colouring.h"
#include "game/parallel.h"
#include "optimal/optimal_search.h"
#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

const ColourTable& shippedSet() {
  static const ColourTable set =
      makeColourTable(shippedOrdered(), nullptr, {}, machineThreads());
  return set;
}

// The rule sets of the stored table, with the colouring of the first guess
// that the search takes longest over (found by timing every colouring).
struct Slowest {
  OptimalRules rules;
  std::uint8_t colouring;
};
const Slowest kSlowest[] = {{{6, false}, 161}, {{5, false}, 161}, {{6, true}, 242}};

// The answers that give `first` the colours of `colouring`.
std::vector<int> answersAfter(const std::string& first, std::uint8_t colouring) {
  return answersThatFit(shippedSet().answers, {{first, colouringOf(colouring)}});
}

void BM_SecondGuessSearched(benchmark::State& state) {
  const Slowest& slowest = kSlowest[state.range(0)];
  const std::string first =
      storedFirst(listHash(shippedSet().words), slowest.rules).guess;
  const std::vector<int> answers = answersAfter(first, slowest.colouring);
  HardRule rule;
  if (slowest.rules.hard) {
    rule.add(first, slowest.colouring);
  }
  for (auto _ : state) {
    OptimalSearch search(shippedSet(), slowest.rules, machineThreads());
    benchmark::DoNotOptimize(search.best(answers, slowest.rules.turns - 1, rule));
  }
}
BENCHMARK(BM_SecondGuessSearched)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SecondGuessStored(benchmark::State& state) {
  const Slowest& slowest = kSlowest[state.range(0)];
  const std::uint64_t hash = listHash(shippedSet().words);
  for (auto _ : state) {
    benchmark::DoNotOptimize(storedSecond(hash, slowest.rules, slowest.colouring));
  }
}
BENCHMARK(BM_SecondGuessStored)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace fiveletter
