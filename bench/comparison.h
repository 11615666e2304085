// Speed is judged as a ratio within one run, because machines and their loads differ. A benchmark file registers its
// measurements with Google Benchmark and then says which of them to compare:
//
//     BENCHMARK(SortedSprings);
//     BENCHMARK(PlainSprings);
//     const Comparison springs("SortedSprings", "PlainSprings", 0.45);
#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace vantro {

struct Comparison {
    // `target` is the highest ratio aimed for, or 0 for a figure that is only reported.
    Comparison(std::string subjectName, std::string baselineName, double highestRatio = 0);

    static std::vector<Comparison>& All();

    std::string subject;
    std::string baseline;
    double target;
};

// For a promise to the player, which holds on any machine or not at all: the benchmark's time, or one of its counters,
// as a share of what it may take.
struct Budget {
    Budget(std::string subjectName, double mostMilliseconds) : Budget(std::move(subjectName), mostMilliseconds, "ms") {}
    Budget(std::string subjectName, double most, std::string counterName);

    static std::vector<Budget>& All();

    std::string subject;
    double limit;
    std::string unit;
};

}  // namespace vantro
