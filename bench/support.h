// What the benchmarks share: a figure measured beside its baseline, and their entry point.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>

namespace qv {

double millisecondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs the two by turns, so that a busy machine slows both alike, and reports both and their ratio.
void measureBesideBaseline(benchmark::State& state, const auto& work, const auto& baseline)
{
    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto round : state) {
        ours += millisecondsOf(work);
        theirs += millisecondsOf(baseline);
    }
    state.counters["ms"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["baseline_ms"] = {theirs, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ours / theirs;
}

inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace qv
