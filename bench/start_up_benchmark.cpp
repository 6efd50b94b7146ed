// Times the start-up ordering and one turn of eliminations on the shipped
// word list.
#include <benchmark/benchmark.h>

#include "guessloop/apply_feedback.h"
#include "ranking/sort_by_grade.h"
#include "testing/shipped_list.h"

namespace fiveletter {

namespace {

void BM_SortByGrade(benchmark::State& state) {
  const FiveWords& loaded = shippedList();
  for (auto _ : state) {
    state.PauseTiming();
    FiveWords table = loaded;
    state.ResumeTiming();
    sortByGrade(table);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_SortByGrade)->Unit(benchmark::kMillisecond);

// A first turn that leaves many candidates: every live slot is tested by
// every call, so this is as slow as a turn gets.
void BM_OneTurn(benchmark::State& state) {
  const FiveWords& loaded = shippedOrdered();
  for (auto _ : state) {
    state.PauseTiming();
    FiveWords table = loaded;
    state.ResumeTiming();
    benchmark::DoNotOptimize(applyFeedback(table, "crane", {3, 2, 3, 3, 1}));
  }
}
BENCHMARK(BM_OneTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace fiveletter
