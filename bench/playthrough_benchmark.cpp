// Times the play-through of every answer from one first guess, the unit of
// work that ranking every first guess repeats once per word of the list.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "playthrough/load_ordered.h"
#include "playthrough/play_all_answers.h"

namespace {

void BM_PlayAllAnswers(benchmark::State& state) {
  FiveWords ordered;
  if (!loadOrdered(FIVELETTER_SHIPPED_LIST, ordered)) {
    std::abort();
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(playAllAnswers(ordered, "crane"));
  }
}
BENCHMARK(BM_PlayAllAnswers)->Unit(benchmark::kMillisecond);

}  // namespace
