// A whole frame of a built-in slime on a phone's screen: what decorations cost, and what the wet look does.
#include "comparison.h"
#include "engine/base/profile.h"
#include "engine/graphics/screen_target.h"
#include "engine/scene/frame.h"
#include "slime/hosts/slimer.h"
#include "slime/records/slime_storage.h"
#include "support/staged_slime.h"

namespace vantro {
namespace {

class FoamScene : public EngineTest {
public:
    // `slime` is built by its member initializer before this body runs, so `Apply` already has a
    // staged slime to write the changed record to.
    explicit FoamScene(int decorations) {
        Service<Screen>() = {};
        SlimeData record = SlimeStorage::GetSlimeData("foam").value();
        record.childCount = decorations;
        record.Apply(slime);
    }

    void Measure(benchmark::State& state) {
        const auto frame = [] {
            Service<Frame>().Run(frameTime);
            ScreenTarget().Read({0, 0, 1, 1});  // Waits for the picture.
        };
        // One frame runs untimed, so work that is done on a first draw stays out of the
        // measurement.
        frame();
        for (auto _ : state) frame();
    }

    Slimer& slime = AddStagedSlime<Slimer>();

private:
    // GoogleTest leaves `TestBody` pure virtual; this empty one lets a benchmark create the
    // fixture as a plain local object.
    void TestBody() override {}
};

void DecoratedSlimeFrame(benchmark::State& state) {
    FoamScene(160).Measure(state);
}

void SlimeFrame(benchmark::State& state) {
    FoamScene(0).Measure(state);
}

void PlainlyLitSlimeFrame(benchmark::State& state) {
    FoamScene scene(0);
    // The shader is swapped after the record has been applied and before `Measure`, whose untimed
    // frame then already draws with it.
    scene.slime.SlimeMaterial()->shader = Shader::Require("Standard");
    scene.Measure(state);
}

BENCHMARK(DecoratedSlimeFrame);
BENCHMARK(SlimeFrame);
BENCHMARK(PlainlyLitSlimeFrame);
const Comparison decorations("DecoratedSlimeFrame", "SlimeFrame", 1.5);
const Comparison wetLook("SlimeFrame", "PlainlyLitSlimeFrame");

}  // namespace
}  // namespace vantro
