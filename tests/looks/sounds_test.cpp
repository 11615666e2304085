/*
 * Decodes the shipped sounds and measures their samples, so that a bad recording fails without
 * anyone listening. Both tests hold the peak within a range. Loops are then examined across the
 * seam where the end meets the beginning, and the other sounds must start and stop at exactly
 * zero.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/io/files.h"
#include "support/paths.h"

namespace vantro {
namespace {

constexpr float fullScale = 32768;

std::vector<int16_t> SamplesOf(const std::string& name) {
    return DecodeSound(ReadFile(BuildPath("package/resources/Audio/" + name + ".wav"))).samples;
}

// A click is a sudden bend in the wave. Indices run on around the end.
int BendAt(const std::vector<int16_t>& samples, size_t i) {
    // The index wraps at the end but not below zero, so i must be at least 1. Callers reach the
    // first sample as samples.size().
    const auto at = [&](size_t index) { return int{samples[index % samples.size()]}; };
    return std::abs(at(i - 1) - 2 * at(i) + at(i + 1));
}

float Loudness(const std::vector<int16_t>& samples, size_t first, size_t count) {
    double energy = 0;
    for (size_t i = first; i < first + count; ++i) energy += std::pow(samples[i % samples.size()] / fullScale, 2);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(count)));
}

void ExpectRoomForOthers(const std::vector<int16_t>& samples) {
    // The peak is the larger of the two extremes, between 0.2 and 0.51 of full scale.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max<int>(highest, -lowest) / fullScale, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.51f)));
}

TEST(SlimeSounds, LoopsHaveNeitherAClickNorAHoleAtTheSeam) {
    for (const char* name : {"Move", "MoveSoft", "MoveWet", "MoveCrunchy"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> samples = SamplesOf(name);
        const size_t seam = samples.size();
        ExpectRoomForOthers(samples);
        // An ordinary drag plays it at a third of its volume.
        EXPECT_GT(Loudness(samples, 0, seam), 0.07f);

        int nearby = 0;
        // Starts at 2 to keep the seam's own bends out of the yardstick they are measured against.
        for (size_t away = 2; away < 40; ++away) {
            nearby = std::max({nearby, BendAt(samples, seam - 1 - away), BendAt(samples, seam + away)});
        }
        EXPECT_LE(std::max(BendAt(samples, seam - 1), BendAt(samples, seam)), 2 * nearby);
        // A window of 1000 samples on either side of the seam; a fade at both ends would make it
        // much quieter than the whole.
        EXPECT_GT(Loudness(samples, seam - 1000, 2000), Loudness(samples, 0, seam) / 5);
    }
}

TEST(SlimeSounds, TheOthersBeginAndEndInSilence) {
    for (const char* name : {"Start", "StartSoft", "Stop", "StopSoft", "Bubble", "Pop", "Drip", "Pour", "Tap"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> samples = SamplesOf(name);
        ExpectRoomForOthers(samples);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

}  // namespace
}  // namespace vantro
