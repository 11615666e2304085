// A 2D particle emitter, which writes its particles into one mesh. Its owner calls `Init`, gives it a configuration
// and advances it once a frame. A step allocates nothing.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "activities/particles/particle_quads.h"
#include "engine/graphics/material.h"
#include "engine/scene/transform.h"

namespace vantro {

// In the world, a gravity emitter's particles stay behind when it moves. A radial emitter's always follow it.
enum class SimulationSpace { World, Self };
void Describe(Description<SimulationSpace>& type);

class Particle2D {
public:
    static constexpr int MAX_NUM_PARTICLES = 16383;
    static constexpr float endless = std::numeric_limits<float>::max();
    static constexpr float defaultEmissionRate = 10;

    virtual ~Particle2D() = default;

    static void Describe(Description<Particle2D>& type);

    float emissionRate = defaultEmissionRate;  // Particles a second.
    float emissionTime = 0;                    // Seconds left, or `endless`.
    float emitterX = 0;
    float emitterY = 0;
    Color color = Color::white;  // Tints every particle.
    Ref<Material> material;      // For whoever draws it.
    SimulationSpace simulationSpace = SimulationSpace::World;
    std::function<void()> onComplete;  // Emission has ended and the last particle has died.

    void Init(Transform* transform, bool isPlayOnAwake);
    // With `prewarm`, a looping effect starts as if it had run for one particle's life.
    void SetParticle2DConfigVO(std::shared_ptr<Particle2DConfig> config, bool prewarm);
    // Lets go of all that the two above gave it.
    void Destroy();

    int Capacity() const { return capacity_; }
    // Drops the live particles, and sets the rate that keeps so many alive.
    void SetCapacity(int capacity);
    // After the configuration's sprite has changed.
    void UpdateUV();

    void Play(std::optional<float> duration = {});
    void Stop(bool clearParticles = false);
    // Adds particles at once, each at a random age.
    void Populate(int count);
    void Clear();
    void AdvanceTime(float passedTime);

    bool IsPlaying() const { return playing_; }  // It has been started, whether or not it has stopped since.
    bool IsEmitting() const { return emissionTime > 0 && emissionRate > 0; }
    bool IsOver() const { return over_; }  // No particle was alive at the last step.
    int NumParticles() const { return liveCount_; }
    Mesh* GetMesh() const { return mesh_; }

protected:
    virtual PDParticle CreateParticle() const { return {}; }
    virtual void InitParticle(PDParticle& particle) const;
    virtual void AdvanceParticle(PDParticle& particle, float passedTime) const;

private:
    float ConfiguredDuration() const { return config_->isLooop ? endless : config_->defaultDuration; }
    bool LeavesParticlesBehind() const;

    void Age(float passedTime);
    void Emit(float passedTime);
    void CountDownEmission(float passedTime);
    void ReportIfComplete() const;
    void Draw();

    std::shared_ptr<Particle2DConfig> config_;
    Ref<Transform> transform_;
    Ref<Mesh> mesh_;
    ParticleQuads quads_;

    int capacity_ = 100;
    std::vector<PDParticle> particles_;  // The live ones first. As many as the capacity while there is a configuration.
    int liveCount_ = 0;
    double owedTime_ = 0;  // How long ago the next particle should have been born.
    bool playing_ = false;
    bool over_ = false;
};

}  // namespace vantro
