// A step of a stamped stroke, against the same stamps drawn one by one.
#include "activities/painting/pen.h"
#include "comparison.h"
#include "engine/graphics/draw_counters.h"
#include "engine/graphics/texture2d.h"
#include "support/drawing_test.h"

namespace vantro {
namespace {

constexpr int stampCount = 100;
constexpr Vector2 strokeStart{50, 128};

class Easel : public DrawingTest {
public:
    // `drawStep` is a plain function pointer, so the lambdas passed in cannot capture anything.
    void Measure(benchmark::State& state, void (*drawStep)(const Pen&, Immediate&)) {
        const Ref<RenderTexture> canvas = Create<RenderTexture>(256, 256);
        const Ref<Material> material = Plain(red, "Paint/Pen");
        const Pen pen{*material, &Texture2D::White(), 16};
        Immediate target(*canvas);
        // A reference, so each later use reads the live count, while `before` keeps a copy. That
        // copy is taken after the warming stamp, which is therefore not counted.
        const int64_t& drawCalls = Service<DrawCounters>().drawCalls;
        pen.DrawStamp(target, strokeStart);  // Compiles the shader.
        const int64_t before = drawCalls;
        for (auto _ : state) {
            drawStep(pen, target);
            canvas->Read({0, 0, 1, 1});  // Waits for the picture.
        }
        // The library divides this by the number of iterations: 500 draws in 5 iterations are
        // shown as 100.
        state.counters["draws"] = {static_cast<double>(drawCalls - before), benchmark::Counter::kAvgIterations};
    }

private:
    void TestBody() override {}
};

void StampedStroke(benchmark::State& state) {
    // A single call covers the stroke from (50, 128) to (150, 128), well inside the canvas of 256
    // x 256.
    Easel().Measure(state, [](const Pen& pen, Immediate& target) {
        pen.DrawStamps(target, strokeStart, strokeStart + Vector2(stampCount, 0), 1 / pen.scale);
    });
}

void SingleStamps(benchmark::State& state) {
    Easel().Measure(state, [](const Pen& pen, Immediate& target) {
        // The same row, one call for each x from 50 to 149.
        for (int i = 0; i < stampCount; ++i) pen.DrawStamp(target, strokeStart + Vector2(i, 0));
    });
}

BENCHMARK(StampedStroke);
BENCHMARK(SingleStamps);
// No target is given, so the ratio is printed without a verdict.
const Comparison stamps("StampedStroke", "SingleStamps");

}  // namespace
}  // namespace vantro
