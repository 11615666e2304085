// What the two particle components share: the settings, and an emitter that is set up at the start, played at once or
// after a delay, and advanced in each frame. A component adds how the mesh reaches the screen.
#pragma once

#include <memory>
#include <optional>

#include "activities/particles/particle_2d.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/game_object.h"

namespace vantro {

class ParticlePlayer {
public:
    float speedScale = 1;
    bool playOnAwake = true;
    float delayPlay = 0;  // Seconds.
    bool prewarm = false;
    bool autoRemove = false;  // Destroys the object when an effect that does not loop is over.
    SimulationSpace simulationSpace = SimulationSpace::World;
    Ref<TextAsset> effectConfig;  // For scripts.
    std::shared_ptr<Particle2DConfig> configValues;

    // Null until it has started with a configuration, a material and a texture. Until then the rest does nothing.
    const std::shared_ptr<Particle2D>& Emitter() const { return emitter_; }

    void Play();
    virtual void Stop(bool clear);
    // One step of the frame's length.
    virtual void UpdateParticles() = 0;
    // Starts afresh, with the settings as they are now.
    void ResetParticle();

protected:
    explicit ParticlePlayer(Component& self) : self_(self) {}
    ~ParticlePlayer() = default;

    template <class Self>
    static void DescribePlayer(Description<Self>& type);

    virtual Material* DrawnMaterial() const = 0;
    // Calls `SetUpEmitter` and shows the result.
    virtual void Init() = 0;

    // For the component's `Start`, `LateUpdate` and `OnDestroy`.
    void Begin();
    void RunFrame();
    void End();

    // The configuration's, or else the material's.
    Texture* ParticleTexture() const;
    bool IsStarted() const { return emitter_ && emitter_->IsPlaying(); }
    // False when something is missing.
    bool SetUpEmitter();
    bool CanAdvance() const;
    void Advance(const Color& tint);

private:
    bool HasAllItNeeds() const { return configValues && DrawnMaterial() && ParticleTexture(); }
    void PassSettings();

    Component& self_;
    std::shared_ptr<Particle2D> emitter_;
    std::optional<double> playTime_;  // Of a delayed start.
};

template <class Self>
void ParticlePlayer::DescribePlayer(Description<Self>& type) {
    type.Field("speedScale", &ParticlePlayer::speedScale);
    type.Field("playOnAwake", &ParticlePlayer::playOnAwake);
    type.Field("delayPlay", &ParticlePlayer::delayPlay);
    type.Field("prewarm", &ParticlePlayer::prewarm);
    type.Field("autoRemove", &ParticlePlayer::autoRemove);
    type.Field("simulationSpace", &ParticlePlayer::simulationSpace);
    type.Field("effectConfig", &ParticlePlayer::effectConfig);
    type.Field("configValues", &ParticlePlayer::configValues);
    type.Property("mainTexture", &ParticlePlayer::ParticleTexture);
    type.Property("Emitter", &ParticlePlayer::Emitter);
    type.Method("Play", &ParticlePlayer::Play);
    type.Method("Stop", &ParticlePlayer::Stop);
    type.Method("UpdateParticles", &ParticlePlayer::UpdateParticles);
    type.Method("ResetParticle", &ParticlePlayer::ResetParticle);
}

}  // namespace vantro
