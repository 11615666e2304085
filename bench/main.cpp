/*
 * Runs the benchmarks, then prints how their best times compare and whether they keep their
 * budgets. The reporter stores figures by benchmark name while the library runs, and afterwards
 * looks up the names that `Comparison` and `Budget` objects have listed. Those objects are
 * constants at namespace scope in the benchmark files, so the lists are filled before the
 * benchmarks run. A missed target shows in the text only, not in the exit code.
 */
#include <map>

#include <fmt/format.h>

#include "comparison.h"

namespace vantro {
namespace {

// Keeps each benchmark's best time: noise only ever adds.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        const Run* best = nullptr;
        for (const Run& run : runs) {
            // Aggregates such as mean and median are passed over; only real runs compete.
            if (run.run_type == Run::RT_Iteration && (!best || SecondsOf(run) < SecondsOf(*best))) best = &run;
        }
        if (!best) return;
        const auto& name = best->run_name;
        // The key leaves out suffixes such as "/iterations:1", so a comparison can say
        // "ParticleStep/500" or "StreamZip/Unpaced" whatever else was set.
        Figures& figures = figures_[name.args.empty() ? name.function_name : name.function_name + "/" + name.args];
        // This replaces the whole map, so "ms" must be added after it.
        figures = {best->counters.begin(), best->counters.end()};
        figures["ms"] = 1000 * SecondsOf(*best);
        ConsoleReporter::ReportRuns({*best});
    }

    void PrintRatios() const {
        fmt::print("\n");
        for (const Comparison& pair : Comparison::All()) {
            // A filter on the command line may have left out either side.
            if (!figures_.contains(pair.subject) || !figures_.contains(pair.baseline)) continue;
            const double ratio = figures_.at(pair.subject).at("ms") / figures_.at(pair.baseline).at("ms");
            fmt::print("{:7.2f}  {} : {}", ratio, pair.subject, pair.baseline);
            if (pair.target > 0) fmt::print("  (target {}: {})", pair.target, ratio <= pair.target ? "met" : "MISSED");
            fmt::print("\n");
        }
        for (const Budget& budget : Budget::All()) {
            if (!figures_.contains(budget.subject)) continue;
            // `unit` is "ms" or the name of a counter; `at` throws if the benchmark ran without
            // setting that counter.
            const double taken = figures_.at(budget.subject).at(budget.unit);
            fmt::print("{0:7.2f}  {1} : its budget  ({2:.1f} of {3:.1f} {4}: {5})\n", taken / budget.limit,
                       budget.subject, taken, budget.limit, budget.unit, taken <= budget.limit ? "met" : "MISSED");
        }
    }

private:
    using Figures = std::map<std::string, double>;  // By unit.

    // The library gives the total wall time of all iterations: 2 s over 1000 iterations is 0.002
    // s, stored as 2 ms.
    static double SecondsOf(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    std::map<std::string, Figures> figures_;
};

}  // namespace

Comparison::Comparison(std::string subjectName, std::string baselineName, double highestRatio)
    : subject(std::move(subjectName)), baseline(std::move(baselineName)), target(highestRatio) {
    All().push_back(*this);
}

// Created at the first call, so it is ready whichever file's constants are constructed first.
std::vector<Comparison>& Comparison::All() {
    static std::vector<Comparison> all;
    return all;
}

Budget::Budget(std::string subjectName, double most, std::string counterName)
    : subject(std::move(subjectName)), limit(most), unit(std::move(counterName)) {
    All().push_back(*this);
}

std::vector<Budget>& Budget::All() {
    static std::vector<Budget> all;
    return all;
}

}  // namespace vantro

int main(int argc, char** argv) {
    // Takes out the flags it knows, so that the next line complains only about the rest.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vantro::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
}
