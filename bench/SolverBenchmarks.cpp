#include "core/TimeSolver.h"

#include <benchmark/benchmark.h>

namespace {

// The longest problem the keypads allow: start 11:59, elapsed 11:59, end 23:58, each solved
// from the other two so that every borrow and carry runs.
constexpr LessonTimes kLongest{11, 59, 23, 58, 11, 59};

template <void (*Solve)(LessonTimes&)>
void BenchmarkSolve(benchmark::State& state, LessonTimes given) {
    for (auto _ : state) {
        LessonTimes times = given;
        benchmark::DoNotOptimize(times);
        Solve(times);
        benchmark::DoNotOptimize(times);
    }
}

void BM_SolveElapsed(benchmark::State& state) {
    // The end as the dial shows it, before the start: the solver adds the turn back.
    LessonTimes given = kLongest;
    given.endHour = 11;
    BenchmarkSolve<SolveElapsed>(state, given);
}

void BM_SolveEnd(benchmark::State& state) {
    BenchmarkSolve<SolveEnd>(state, kLongest);
}

void BM_SolveStart(benchmark::State& state) {
    LessonTimes given = kLongest;
    given.endHour = 11;
    BenchmarkSolve<SolveStart>(state, given);
}

}  // namespace

BENCHMARK(BM_SolveElapsed);
BENCHMARK(BM_SolveEnd);
BENCHMARK(BM_SolveStart);
