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
            if (run.run_type == Run::RT_Iteration && (!best || SecondsOf(run) < SecondsOf(*best))) best = &run;
        }
        if (!best) return;
        const auto& name = best->run_name;
        seconds_[name.args.empty() ? name.function_name : name.function_name + "/" + name.args] = SecondsOf(*best);
        ConsoleReporter::ReportRuns({*best});
    }

    void PrintRatios() const {
        fmt::print("\n");
        for (const Comparison& pair : Comparison::All()) {
            if (!seconds_.contains(pair.subject) || !seconds_.contains(pair.baseline)) continue;
            const double ratio = seconds_.at(pair.subject) / seconds_.at(pair.baseline);
            fmt::print("{:7.2f}  {} : {}", ratio, pair.subject, pair.baseline);
            if (pair.target > 0) fmt::print("  (target {}: {})", pair.target, ratio <= pair.target ? "met" : "MISSED");
            fmt::print("\n");
        }
    }

private:
    static double SecondsOf(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    std::map<std::string, double> seconds_;
};

}  // namespace

Comparison::Comparison(std::string subjectName, std::string baselineName, double highestRatio)
    : subject(std::move(subjectName)), baseline(std::move(baselineName)), target(highestRatio) {
    All().push_back(*this);
}

std::vector<Comparison>& Comparison::All() {
    static std::vector<Comparison> all;
    return all;
}

}  // namespace vantro

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vantro::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
}
