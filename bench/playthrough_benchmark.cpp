// Times the game tree on the shipped list: one first guess played against
// every answer, the unit of work that ranking every first guess repeats once
// per word; one first guess against every second guess, the unit that the
// search for the best pair repeats once per word; the ranking of every first
// guess itself, with how many of them it played to the end; and one first
// guess's book, every word tried as the second guess in each of its branches.
#include <benchmark/benchmark.h>

#include "assisted/book.h"
#include "gametree/game_set.h"
#include "gametree/rank_openings.h"
#include "gametree/tree_walk.h"
#include "testing/shipped_list.h"

namespace fiveletter {

namespace {

const GameSet& shippedSet() {
  static const GameSet set = makeGameSet(shippedOrdered(), nullptr, {}, 1);
  return set;
}

void BM_MakeGameSet(benchmark::State& state) {
  const FiveWords& ordered = shippedOrdered();
  for (auto _ : state) {
    benchmark::DoNotOptimize(makeGameSet(ordered, nullptr, {}, 1));
  }
}
BENCHMARK(BM_MakeGameSet)->Unit(benchmark::kMillisecond);

void BM_FirstGuessTree(benchmark::State& state) {
  const GameSet& set = shippedSet();
  TreeWalker walker(set);
  const std::vector<int> crane = {set.guessId("crane")};
  for (auto _ : state) {
    Tally tally;
    walker.playOpening(crane, tally);
    benchmark::DoNotOptimize(tally);
  }
}
BENCHMARK(BM_FirstGuessTree)->Unit(benchmark::kMicrosecond);

void BM_EverySecondGuess(benchmark::State& state) {
  const GameSet& set = shippedSet();
  TreeWalker walker(set);
  for (auto _ : state) {
    const Prefix slant = playPrefix(set, {set.guessId("slant")});
    for (int second = 0; second < static_cast<int>(set.words.size()); ++second) {
      Tally tally;
      walker.playNext(slant, second, tally);
      benchmark::DoNotOptimize(tally);
    }
  }
}
BENCHMARK(BM_EverySecondGuess)->Unit(benchmark::kMillisecond);

// tools/playthrough --rank 10 on one thread, where its pruning is the same
// every run: the counters are the first guesses played to the end and those
// cut once they had lost too many games.
void BM_RankFirstGuesses(benchmark::State& state) {
  const GameSet& set = shippedSet();
  std::size_t played = 0, cut = 0;
  for (auto _ : state) {
    SearchCounts counts;
    benchmark::DoNotOptimize(rankNextGuesses(set, {}, 10, {1, true, &counts}));
    played = counts.played;
    cut = counts.cut;
  }
  state.counters["played"] = static_cast<double>(played);
  state.counters["cut"] = static_cast<double>(cut);
}
BENCHMARK(BM_RankFirstGuesses)->Unit(benchmark::kMillisecond);

// One thread, as one book of --books is played.
void BM_Book(benchmark::State& state) {
  const GameSet& set = shippedSet();
  for (auto _ : state) {
    benchmark::DoNotOptimize(makeBook(set, set.guessId("slate"), {1, true}));
  }
}
BENCHMARK(BM_Book)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace fiveletter
