// A wet sound as a WAV file, made of many short grains: bubbles that ring, and smears of noise.
//
//     {"seconds": 0.3, "peak": 0.4, "layers": [{"grain": "bubble", "pitch": [300, 900], "length": [0.02, 0.08]}]}
//
// "peak" is the loudest sample. With "loop", what runs past the end goes on at the start, so there is no seam. A layer
// has "count" grains, each with a "pitch" in hertz, a "length" and a "start" in seconds from within the given ranges.
// A grain's pitch is multiplied by "glide" over its length, and "gain" weighs the layer against the others.
// "drive" rounds off the loudest grains so that the rest can be heard; 2 makes those about twice as loud.
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "generators/recipe.h"
#include "generators/samples.h"

namespace vantro::generators {
namespace {

constexpr float fadeOutSeconds = 0.02f;

struct Grain {
    float pitch = 0;
    float glide = 1;
    size_t length = 0;

    float Progress(size_t i) const { return static_cast<float>(i) / static_cast<float>(length); }
    float RadiansPerSample(size_t i) const { return 2 * pi * pitch * std::pow(glide, Progress(i)) / sampleRate; }
};

// Air in a liquid rings like a damped bell, and higher as it nears the surface.
Samples Bubble(const Grain& grain) {
    Samples samples(grain.length);
    float phase = 0;
    for (size_t i = 0; i < grain.length; ++i) {
        const float t = grain.Progress(i);
        phase += grain.RadiansPerSample(i);
        samples[i] = std::sin(phase) * glm::smoothstep(0.0f, 0.06f, t) * std::exp(-4 * t) * (1 - t);
    }
    return samples;
}

// Noise through a resonance that moves, like a pocket of air being squeezed shut.
Samples Smear(const Grain& grain, Random& random) {
    constexpr float damping = 0.22f;
    Samples samples(grain.length);
    float low = 0;
    float band = 0;
    for (size_t i = 0; i < grain.length; ++i) {
        const float rate = std::min(grain.RadiansPerSample(i), 1.0f);
        low += rate * band;
        band += rate * (random.Range(-1.0f, 1.0f) - low - damping * band);
        const float swell = std::sin(pi * std::sqrt(grain.Progress(i)));
        samples[i] = low * swell * swell * std::sqrt(damping / rate) / 2;
    }
    return samples;
}

void AddLayer(Samples& mix, const Recipe& layer, bool loops, Random& random) {
    const auto kind = layer.Get<std::string>("grain");
    if (kind != "bubble" && kind != "smear") throw Error("\"grain\" must be \"bubble\" or \"smear\"");
    const auto within = [&](const std::string& key, float share) {
        const auto [from, to] = layer.Get<std::array<float, 2>>(key);
        return Lerp(from, to, share);
    };

    const int count = layer.Get("count", 1);
    for (int n = 0; n < count; ++n) {
        // Each grain has a stretch of time of its own, so that the sound has no holes.
        const float when = (static_cast<float>(n) + random.Fraction()) / static_cast<float>(count);
        const size_t start = SampleCount(within("start", when));
        // Low grains are the long ones.
        const float depth = random.Fraction();
        const Grain grain{within("pitch", 1 - depth), layer.Get("glide", 1.0f), SampleCount(within("length", depth))};
        const float gain =
            layer.Get("gain", 1.0f) * (count == 1 ? 1 : Lerp(0.2f, 1.0f, std::pow(random.Fraction(), 2.0f)));

        const Samples samples = kind == "bubble" ? Bubble(grain) : Smear(grain, random);
        for (size_t i = 0; i < samples.size() && (loops || start + i < mix.size()); ++i) {
            mix[(start + i) % mix.size()] += gain * samples[i];
        }
    }
}

void Saturate(Samples& mix, float drive) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    if (lowest == highest) return;
    for (float& sample : mix) sample = std::tanh(drive * sample / std::max(highest, -lowest));
}

void FadeOut(Samples& mix) {
    const size_t length = std::min(SampleCount(fadeOutSeconds), mix.size());
    for (size_t i = 0; i < length; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

}  // namespace

Bytes squelch(const Recipe& recipe) {
    Samples mix(SampleCount(recipe.Get<float>("seconds")));
    const bool loops = recipe.Get("loop", false);
    Random random(recipe.Get("seed", 1U));
    for (const Json& layer : recipe.Get<Json>("layers")) AddLayer(mix, Recipe(layer.dump()), loops, random);
    if (recipe.Has("drive")) Saturate(mix, recipe.Get<float>("drive"));
    if (!loops) FadeOut(mix);
    return EncodeWav(mix, recipe.Get<float>("peak"));
}

}  // namespace vantro::generators
