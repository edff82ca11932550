#include "core/PracticeProblem.h"

#include <benchmark/benchmark.h>

namespace {

// Dealing draws afresh until a problem fits its level; the levels across noon and midnight
// throw away the most draws, so a problem there costs the most to deal.
void BM_DealProblem(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    PracticeDeck deck(41);
    for (auto _ : state) {
        benchmark::DoNotOptimize(deck.Next(level));
    }
}

}  // namespace

BENCHMARK(BM_DealProblem)->Arg(8)->Arg(9)->Arg(10)->Arg(11);
