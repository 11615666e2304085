// Decoded sound, and the decoder.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/bytes.h"

namespace vantro {

struct Sound {
    std::vector<int16_t> samples;  // Interleaved.
    int channels = 1;              // 1 or 2.
    int frequency = 44100;

    float Seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(channels) / static_cast<float>(frequency);
    }
};

// WAV, OGG, MP3 and the like. Raises an `Error` for anything else, for more than two channels, and for a sound too long
// to keep in memory.
Sound DecodeSound(ByteView file);

}  // namespace vantro
