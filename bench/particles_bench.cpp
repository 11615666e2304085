// A particle should cost no more in the largest effect than in an ordinary one, and a step should allocate nothing.
#include "activities/particles/particle_2d.h"
#include "comparison.h"
#include "engine/base/engine.h"
#include "support/allocation_count.h"

namespace vantro {
namespace {

constexpr float frameTime = 1.0f / 60;

// The emitter stays nearly full, and an iteration is one particle's step, so that effects of any size compare.
void ParticleStep(benchmark::State& state) {
    const Engine engine;
    const auto config = std::make_shared<Particle2DConfig>();
    config->maxParticles = static_cast<int>(state.range());
    config->endRotation = 1;
    Particle2D emitter;
    emitter.Init(nullptr, true);
    emitter.SetParticle2DConfigVO(config, false);
    emitter.Populate(emitter.Capacity());

    size_t allocations = 0;
    while (state.KeepRunningBatch(emitter.Capacity())) {
        const size_t before = allocationCount;
        emitter.AdvanceTime(frameTime);
        allocations += allocationCount - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(ParticleStep)->Arg(500)->Arg(Particle2D::MAX_NUM_PARTICLES);
const Comparison largest("ParticleStep/16383", "ParticleStep/500", 1.5);

}  // namespace
}  // namespace vantro
