// The run's random numbers. One seed gives one sequence, whatever the standard library.
#pragma once

#include <cstdint>
#include <random>

namespace vantro {

class Random {
public:
    Random() : Random(std::random_device{}()) {}
    explicit Random(uint32_t seed) : bits_(seed) {}

    void Seed(uint32_t seed) { bits_.seed(seed); }

    // From 0 to 1, both included.
    float Fraction() { return static_cast<float>(bits_() >> 8) / 0xFFFFFF; }
    // From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Fraction(); }
    // From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max) {
        const int64_t span = int64_t{max} - min;
        return static_cast<int>(min + span * static_cast<int64_t>(bits_() >> 1) / (int64_t{1} << 31));
    }

private:
    std::mt19937 bits_;
};

}  // namespace vantro
