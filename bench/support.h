// What the benchmarks share: a figure measured beside its baseline, the limits that figures are held to, and their
// entry point, which fails when a figure passes its limit or a benchmark could not measure.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace qv {

double millisecondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A figure and the most that it may be.
struct Held {
    std::string figure;
    double value;
    double atMost;
};

/// The figures held since the last benchmark was reported; the benchmarks run one after another.
inline std::vector<Held>& heldSinceReport()
{
    static std::vector<Held> held;
    return held;
}

/// Shows the figure among the benchmark's counters; the program fails when it is over `atMost`.
inline void holdTo(benchmark::State& state, const std::string& figure, double value, double atMost)
{
    state.counters[figure] = value;
    heldSinceReport().push_back({figure, value, atMost});
}

/// Runs the two by turns, so that a busy machine slows both alike, and reports both and their ratio, which may be
/// at most `atMost`.
void measureBesideBaseline(benchmark::State& state, const auto& work, const auto& baseline, double atMost)
{
    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto round : state) {
        ours += millisecondsOf(work);
        theirs += millisecondsOf(baseline);
    }
    state.counters["ms"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["baseline_ms"] = {theirs, benchmark::Counter::kAvgIterations};
    holdTo(state, "ratio", ours / theirs, atMost);
}

/// Shows the runs as the flags ask, and notes each figure against its limit under the name of its benchmark.
class LimitsReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void Finalize() override { shown_->Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        shown_->ReportRuns(runs);
        if (runs.empty())
            return;
        const auto& name = runs.front().run_name;
        const std::string benchmark = name.function_name + (name.args.empty() ? "" : "/" + name.args);
        for (const Run& run : runs)
            if (run.error_occurred)
                failures.push_back(benchmark + ": " + run.error_message);
        for (const Held& held : std::exchange(heldSinceReport(), {})) {
            const bool over = held.value > held.atMost;
            lines.push_back(benchmark + " " + held.figure + " " + shown(held.value) + ", at most " +
                            shown(held.atMost) + (over ? "  OVER ITS LIMIT" : ""));
            if (over)
                failures.push_back(benchmark + " " + held.figure + " " + shown(held.value) + ", over " +
                                   shown(held.atMost));
        }
    }

    std::vector<std::string> lines;
    std::vector<std::string> failures;

private:
    static std::string shown(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : "%.3g", value);
        return text;
    }

    // The library's own, which lives as long as the program.
    benchmark::BenchmarkReporter* shown_ = benchmark::CreateDefaultDisplayReporter();
};

/// Runs the benchmarks that the arguments name, or all; non-zero when any figure passed its limit, or any benchmark
/// could not measure, and then names them.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    LimitsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.lines.empty())
        std::printf("\nLimits:\n");
    for (const std::string& line : reporter.lines)
        std::printf("  %s\n", line.c_str());
    for (const std::string& failure : reporter.failures)
        std::printf("FAILED %s\n", failure.c_str());
    std::fflush(stdout);
    return reporter.failures.empty() ? 0 : 1;
}

} // namespace qv
