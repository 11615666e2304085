/*
 * Drives an emitter for the component that derives from it. Begin prepares it, RunFrame starts a
 * delayed play and advances it once a frame, and End releases it. The derived Init calls
 * SetUpEmitter, and the derived UpdateParticles calls CanAdvance and then Advance. Each step first
 * copies the settings to the emitter, so changes to them reach a running effect.
 */
#include "activities/particles/particle_player.h"

#include "engine/base/clock.h"

namespace vantro {

void ParticlePlayer::Play() {
    if (emitter_) emitter_->Play();
}

void ParticlePlayer::Stop(bool clear) {
    if (emitter_) emitter_->Stop(clear);
}

void ParticlePlayer::ResetParticle() {
    Stop(true);
    // Particle2D::Init makes a new mesh, so the component has to be set up again to show it.
    Init();
}

void ParticlePlayer::Begin() {
    const Material* material = DrawnMaterial();
    if (configValues && !configValues->texture && material) configValues->texture = material->MainTexture();
    Init();
    if (playOnAwake && delayPlay > 0) playTime_ = Service<Clock>().Time() + delayPlay;
}

void ParticlePlayer::RunFrame() {
    if (playTime_ && Service<Clock>().Time() >= *playTime_) {
        playTime_.reset();
        Play();
    }
    if (!IsStarted()) return;
    UpdateParticles();
    // Asked after the step, which may have ended the emitter, hence the null checks.
    const bool finished = emitter_ && emitter_->IsOver() && configValues && !configValues->isLooop;
    if (autoRemove && finished) Destroy(&self_.GetGameObject());
}

void ParticlePlayer::End() {
    if (emitter_) {
        emitter_->Destroy();
        // A script's callback that refers to the emitter would keep both alive.
        emitter_->onComplete = nullptr;
    }
    emitter_ = nullptr;
    effectConfig = nullptr;
    configValues = nullptr;
}

Texture* ParticlePlayer::ParticleTexture() const {
    if (configValues && configValues->sprite) return configValues->sprite->texture;
    if (configValues && configValues->texture) return configValues->texture;
    return DrawnMaterial() ? DrawnMaterial()->MainTexture() : nullptr;
}

bool ParticlePlayer::SetUpEmitter() {
    if (!HasAllItNeeds()) return false;
    if (!emitter_) emitter_ = std::make_shared<Particle2D>();
    // The texture must be in place before the configuration is handed over, because prewarming
    // already scales particles by it.
    PassSettings();
    emitter_->Init(&self_.GetTransform(), playOnAwake && delayPlay <= 0);
    emitter_->SetParticle2DConfigVO(configValues, prewarm);
    return true;
}

bool ParticlePlayer::CanAdvance() const {
    return HasAllItNeeds() && emitter_ && emitter_->GetMesh();
}

void ParticlePlayer::Advance(const Color& tint) {
    PassSettings();
    // Held, because its callback may destroy this component.
    const std::shared_ptr<Particle2D> emitter = emitter_;
    emitter->color = tint;
    emitter->AdvanceTime(Service<Clock>().DeltaTime() * speedScale);
}

// Uses the emitter and configValues unchecked, so Advance belongs after a CanAdvance that returned
// true.
void ParticlePlayer::PassSettings() {
    emitter_->simulationSpace = simulationSpace;
    emitter_->material = DrawnMaterial();
    configValues->texture = ParticleTexture();
}

}  // namespace vantro
