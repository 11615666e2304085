// A sound while it is being made, and its file.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/bytes.h"

namespace vantro {

constexpr uint32_t sampleRate = 44100;

using Samples = std::vector<float>;

size_t SampleCount(float seconds);  // At least one.

// One channel of 16 bits, scaled so that the loudest sample is `peak`. Silence raises an `Error`.
Bytes EncodeWav(const Samples& samples, float peak);

}  // namespace vantro
