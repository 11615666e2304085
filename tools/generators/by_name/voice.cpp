// A cartoon cry as a WAV file: a buzz, as from vocal folds, through the two resonances of a mouth that make a vowel.
//
//     {"peak": 0.6, "keys": [[0, 0, 220, 800, 1200], [0.05, 1, 300, 800, 1200], [0.4, 0, 180, 320, 700]]}
//
// A key is a time in seconds, a loudness, the pitch and the two resonances in hertz; the last one ends the sound.
// "wobble" is how far the pitch trembles, as a share of it, and "breath" the share of noise.
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "generators/recipe.h"
#include "generators/samples.h"

namespace vantro::generators {
namespace {

constexpr float wobbleRate = 6;  // Hertz, as are the next two.
constexpr float resonanceWidth = 140;
constexpr float highestOvertone = 3500;
constexpr float upperResonanceGain = 0.5f;

using Key = std::array<float, 5>;

Key KeyAt(const std::vector<Key>& keys, float time) {
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next][0] < time) ++next;
    const float share = glm::smoothstep(keys[next - 1][0], keys[next][0], time);
    Key blended;
    for (size_t i = 0; i < blended.size(); ++i) blended[i] = Lerp(keys[next - 1][i], keys[next][i], share);
    return blended;
}

float Buzz(float phase, float pitch) {
    float sum = 0;
    for (int n = 1; n <= TruncateToInt(highestOvertone / pitch); ++n) {
        const auto overtone = static_cast<float>(n);
        sum += std::sin(overtone * phase) / overtone * (1 - overtone * pitch / highestOvertone);
    }
    return sum;
}

class Resonance {
public:
    float Pass(float input, float hertz) {
        const float keep = std::exp(-pi * resonanceWidth / sampleRate);
        const float angle = 2 * pi * hertz / sampleRate;
        const float output = input * std::sin(angle) + 2 * keep * std::cos(angle) * last_ - keep * keep * beforeLast_;
        beforeLast_ = last_;
        return last_ = output;
    }

private:
    float last_ = 0;
    float beforeLast_ = 0;
};

}  // namespace

Bytes voice(const Recipe& recipe) {
    const auto keys = recipe.Get<std::vector<Key>>("keys");
    if (keys.size() < 2) throw Error("A voice needs at least two keys");
    if (std::ranges::any_of(keys, [](const Key& key) { return key[2] < 1; })) throw Error("A key has no pitch");
    const float wobble = recipe.Get("wobble", 0.0f);
    const float breath = recipe.Get("breath", 0.0f);

    Random random(1);
    Resonance lower;
    Resonance upper;
    float phase = 0;
    Samples samples(SampleCount(keys.back()[0]));
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto [time, loudness, pitch, lowerHertz, upperHertz] = KeyAt(keys, static_cast<float>(i) / sampleRate);
        const float tremble = wobble * std::sin(2 * pi * wobbleRate * static_cast<float>(i) / sampleRate);
        phase = Repeat(phase + 2 * pi * pitch * (1 + tremble) / sampleRate, 2 * pi);
        const float source = Lerp(Buzz(phase, pitch), random.Range(-1.0f, 1.0f), breath);
        samples[i] = loudness * (lower.Pass(source, lowerHertz) + upperResonanceGain * upper.Pass(source, upperHertz));
    }
    return EncodeWav(samples, recipe.Get<float>("peak"));
}

}  // namespace vantro::generators
