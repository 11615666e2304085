#include "comparison.h"
#include "support/plain_simulation.h"

namespace vantro {
namespace {

// Undamped, so that it keeps moving however long it is measured.
const SlimeTunables wobbling{.velocityDecay = 0, .applyInitialForces = true};

SoftBody NewBody(int64_t pointCount, Random& random) {
    SoftBody body;
    Build(body, {static_cast<int>(pointCount), static_cast<int>(pointCount)}, wobbling, random);
    return body;
}

void SoftBodyStep(benchmark::State& state) {
    Random random(1);
    SoftBody body = NewBody(state.range(0), random);
    for (auto _ : state) Step(body, wobbling, {}, random);
}

void PlainSoftBodyStep(benchmark::State& state) {
    Random random(1);
    SoftBody body = NewBody(state.range(0), random);
    const std::vector<int> triangles = body.grid.Triangles();
    for (auto _ : state) PlainStep(body, wobbling, triangles);
}

BENCHMARK(SoftBodyStep)->Arg(41)->Arg(81)->Arg(161);
BENCHMARK(PlainSoftBodyStep)->Arg(41);
const Comparison step("SoftBodyStep/41", "PlainSoftBodyStep/41", 0.45);
// The targets are the ratios of the vertex counts. Springs, most of the work, grow a little faster (4.0 and 16.0
// times), as a larger sheet has less border.
const Comparison growthTo81("SoftBodyStep/81", "SoftBodyStep/41", 3.9);
const Comparison growthTo161("SoftBodyStep/161", "SoftBodyStep/41", 15.4);

template <class Recolor>
void MeasureRecolor(benchmark::State& state, Recolor recolor) {
    constexpr int side = 512;
    Random random(1);
    std::vector<Color32> pixels(side * side);
    // Shades of one colour, as in a slime's texture.
    for (Color32& pixel : pixels) pixel = ToColor32(FromHsv({random.Range(0.3f, 0.33f), 0.6f, random.Fraction()}));
    const HueTable table = HueTable::Of(pixels, side, 0.3f);
    for (auto _ : state) recolor(table, pixels, HueChange{0.9f, 0.2f, -0.1f});
}

void Recolor(benchmark::State& state) {
    MeasureRecolor(state, [](const HueTable& table, auto& pixels, HueChange change) { table.Recolor(pixels, change); });
}

void PlainHsvRecolor(benchmark::State& state) {
    MeasureRecolor(state, PlainRecolor);
}

BENCHMARK(Recolor);
BENCHMARK(PlainHsvRecolor);
const Comparison recolor("Recolor", "PlainHsvRecolor", 0.33);

}  // namespace
}  // namespace vantro
