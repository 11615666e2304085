/*
 * Turns float samples into a WAV file in memory, with one gain for the whole sound.
 */
#include "generators/samples.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace vantro {

size_t SampleCount(float seconds) {
    return std::max(RoundToInt(seconds * sampleRate), 1);
}

Bytes EncodeWav(const Samples& samples, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    if (lowest == highest) throw Error("The sound is silent");
    // The divisor is the greatest distance from zero: samples from -0.5 to 0.25 with a peak of 0.8
    // give 0.8 / 0.5 = 1.6, so -0.5 becomes -0.8.
    const float gain = Clamp01(peak) / std::max(highest, -lowest);

    Bytes file;
    const auto text = [&](std::string_view tag) { std::ranges::copy(tag, std::back_inserter(file)); };
    // The lowest byte goes first, as WAV wants: 44100 (0xAC44) in four bytes is 44 AC 00 00.
    const auto number = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> 8 * i));
    };
    // What follows the RIFF size and precedes the samples: 4 + 24 + 8 bytes.
    constexpr size_t headerSize = 36;
    text("RIFF");
    number(headerSize + 2 * samples.size(), 4);
    text("WAVEfmt ");
    number(16, 4);  // The size of the six fields below.
    number(1, 2);   // Plain samples.
    number(1, 2);   // Channels.
    number(sampleRate, 4);
    number(size_t{2} * sampleRate, 4);  // Bytes a second,
    number(2, 2);                       // bytes a sample,
    number(16, 2);                      // and bits.
    text("data");
    number(2 * samples.size(), 4);
    for (const float sample : samples) number(static_cast<uint16_t>(RoundToInt(sample * gain * INT16_MAX)), 2);
    return file;
}

}  // namespace vantro
