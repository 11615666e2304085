/*
 * Runs a particle emitter and writes it into a mesh. Init comes first, as it makes the mesh and
 * resets the rate; the configuration then sizes the pool and sets the rate anew. AdvanceTime ages
 * the live particles, adds new ones, counts the emission time down and draws. Live particles fill
 * the first liveCount_ slots, and quad i shows slot i. Births need a configuration and Destroy
 * drops all particles, so live particles imply that there is one.
 */
#include "activities/particles/particle_2d.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/random.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// Particles that draw no life fill no slot, so the capacity alone would not bound a step.
constexpr double mostBirthsPerStep = 4.0 * Particle2D::MAX_NUM_PARTICLES;
// Roomy enough for any effect, so that no step has to measure its particles.
constexpr Vector3 boundsSize{10000, 10000, 0.1f};

}  // namespace

void Describe(Description<SimulationSpace>& type) {
    type.Name("VantroEngine.Space").Enumerators({{"World", SimulationSpace::World}, {"Self", SimulationSpace::Self}});
}

void Particle2D::Describe(Description<Particle2D>& type) {
    type.Name("Particle2D");
    type.Constructor<>();
    type.StaticProperty("MAX_NUM_PARTICLES", [] { return MAX_NUM_PARTICLES; });
    type.Field("emissionRate", &Particle2D::emissionRate);
    type.Field("emissionTime", &Particle2D::emissionTime);
    type.Field("emitterX", &Particle2D::emitterX);
    type.Field("emitterY", &Particle2D::emitterY);
    type.Field("color", &Particle2D::color);
    type.Field("material", &Particle2D::material);
    type.Field("simulationSpace", &Particle2D::simulationSpace);
    type.Field("OnComplete", &Particle2D::onComplete).Transient();
    type.Property("capacity", &Particle2D::Capacity, &Particle2D::SetCapacity);
    type.Property("config", &Particle2D::config_);
    type.Property("isOver", &Particle2D::IsOver);
    type.Property("isPlaying", &Particle2D::IsPlaying);
    type.Property("isEmitting", &Particle2D::IsEmitting);
    type.Property("numParticles", &Particle2D::NumParticles);
    type.Property("mesh", &Particle2D::GetMesh);
    type.Property("vertices", [](Particle2D& self) { return self.quads_.Vertices(); });
    type.Property("uvs", [](Particle2D& self) { return self.quads_.Uvs(); });
    type.Property("colors", [](Particle2D& self) {
        std::vector<Color32> colors;
        std::ranges::transform(self.quads_.Colors(), std::back_inserter(colors), &ToColor32);
        return colors;
    });
    type.Method("Init", &Particle2D::Init);
    type.Method("SetParticle2DConfigVO", &Particle2D::SetParticle2DConfigVO);
    type.Method("Play", &Particle2D::Play).Defaults(Value());
    type.Method("Stop", &Particle2D::Stop).Defaults(false);
    type.Method("Populate", &Particle2D::Populate);
    type.Method("Clear", &Particle2D::Clear);
    type.Method("UpdateUV", &Particle2D::UpdateUV);
    type.Method("AdvanceTime", &Particle2D::AdvanceTime);
    type.Method("Destroy", &Particle2D::Destroy);
}

void Particle2D::Init(Transform* transform, bool isPlayOnAwake) {
    transform_ = transform;
    mesh_ = Create<Mesh>();
    mesh_->MarkDynamic();
    quads_.WriteAll(*mesh_);
    owedTime_ = emitterX = emitterY = 0;
    emissionRate = defaultEmissionRate;
    if (!isPlayOnAwake) return;
    playing_ = true;
    emissionTime = endless;
}

void Particle2D::SetParticle2DConfigVO(std::shared_ptr<Particle2DConfig> config, bool prewarm) {
    if (!config) throw Error("There is no configuration");
    config_ = std::move(config);
    emissionTime = ConfiguredDuration();
    // Has to come before the prewarming, which needs the pool and the emission rate. The emission
    // time must also be set by then, or nothing would be emitted.
    SetCapacity(config_->maxParticles);
    if (prewarm && config_->isLooop) {
        // One long step is enough, because Emit gives each particle the age it would have reached
        // by the end of it.
        AdvanceTime(std::max(0.0f, Vary(config_->lifespan, config_->lifespanVariance, Service<Random>())));
    }
}

void Particle2D::Destroy() {
    config_ = nullptr;
    transform_ = nullptr;
    mesh_ = nullptr;
    quads_ = {};
    particles_ = std::vector<PDParticle>();
    liveCount_ = 0;
}

void Particle2D::SetCapacity(int capacity) {
    capacity_ = std::clamp(capacity, 0, MAX_NUM_PARTICLES);
    particles_ = std::vector(capacity_, CreateParticle());
    liveCount_ = 0;
    quads_.Resize(capacity_);
    quads_.SetPicture(config_.get());
    if (mesh_) quads_.WriteAll(*mesh_);
    // 500 slots and a lifespan of 2 seconds give 250 births a second. Without a positive lifespan
    // the old rate stays.
    if (config_ && config_->lifespan > 0) emissionRate = static_cast<float>(capacity_) / config_->lifespan;
}

void Particle2D::UpdateUV() {
    if (!mesh_) return;
    quads_.SetPicture(config_.get());
    mesh_->SetUvs(quads_.Uvs());
}

void Particle2D::Play(std::optional<float> duration) {
    playing_ = true;
    // A given duration wins over the configured one. At rate 0, or with neither available, the
    // remaining time stays as it was.
    if (emissionRate != 0 && (duration || config_)) emissionTime = duration ? *duration : ConfiguredDuration();
}

// Live particles play on to their end unless cleared. Clearing them here does not call onComplete,
// nor does the next step, because AdvanceTime then finds neither live particles nor emission time.
void Particle2D::Stop(bool clearParticles) {
    emissionTime = 0;
    if (clearParticles) Clear();
}

// Stops quietly at the capacity. The new particles are not drawn until the next AdvanceTime.
void Particle2D::Populate(int count) {
    if (!config_) return;
    for (; count > 0 && liveCount_ < capacity_; --count) {
        PDParticle& particle = particles_[liveCount_++];
        InitParticle(particle);
        AdvanceParticle(particle, Service<Random>().Fraction() * particle.totalTime);
    }
}

void Particle2D::Clear() {
    liveCount_ = 0;
    quads_.HideFrom(0);
    if (mesh_) quads_.WriteShapes(*mesh_);
}

// `onComplete` may do anything to the emitter, so each phase checks for itself what is left.
void Particle2D::AdvanceTime(float passedTime) {
    // Ageing comes before emission, because Emit already brings each newborn to its right age and
    // would otherwise see it advanced twice.
    if (liveCount_ > 0) {
        Age(passedTime);
        ReportIfComplete();
    }
    if (config_ && emissionTime > 0) {
        Emit(passedTime);
        CountDownEmission(passedTime);
        ReportIfComplete();
    }
    const bool wasOver = std::exchange(over_, liveCount_ == 0);
    if (!over_) {
        Draw();
    } else if (!wasOver && mesh_) {
        // The last particles have just died, and their quads must go with them.
        quads_.WriteShapes(*mesh_);
    }
}

// A particle that reaches its end here is still drawn once, and gives up its slot in the next
// step.
void Particle2D::Age(float passedTime) {
    for (int i = 0; i < liveCount_;) {
        if (particles_[i].IsAlive()) {
            AdvanceParticle(particles_[i++], passedTime);
        } else {
            // The index stays, so that the particle moved in is looked at next. With slot 0 of 3
            // dead, slot 2 moves to 0 and two remain.
            particles_[i] = particles_[--liveCount_];
        }
    }
    quads_.HideFrom(liveCount_);
}

// At 10 a second, a step of 0.25 with nothing owed makes ceil(2.5) = 3 births, aged 0.25, 0.15 and
// 0.05. The debt becomes -0.05, so the next birth is 0.05 seconds ahead.
void Particle2D::Emit(float passedTime) {
    if (!(emissionRate > 0)) return;
    const double interval = 1.0 / emissionRate;
    owedTime_ += passedTime;
    const double due = std::max(0.0, std::ceil(owedTime_ / interval));
    for (int i = 0; i < std::min(due, mostBirthsPerStep) && liveCount_ < capacity_; ++i) {
        PDParticle& particle = particles_[liveCount_];
        InitParticle(particle);
        // The slot is not counted, so the next birth reuses it.
        if (!particle.IsAlive()) continue;
        AdvanceParticle(particle, static_cast<float>(owedTime_ - i * interval));
        ++liveCount_;
    }
    // Births for which there was no room are not made up for.
    owedTime_ -= due * interval;
    // An infinite step would leave NaN here, and no later step could get rid of it.
    if (!std::isfinite(owedTime_)) owedTime_ = 0;
}

void Particle2D::CountDownEmission(float passedTime) {
    // Stops at exactly 0, the value that ReportIfComplete tests for.
    if (emissionTime != endless) emissionTime = std::max(0.0f, emissionTime - passedTime);
}

void Particle2D::ReportIfComplete() const {
    if (liveCount_ > 0 || emissionTime != 0) return;
    CallIfSet(onComplete);
}

void Particle2D::Draw() {
    const Vector2 halfPicture = config_->PictureSize() / 2.0f;
    // Quads are placed in the emitter's own space, so adding the world origin as seen from there
    // holds particles still. Unrotated and unscaled at (7, 0), the emitter sees the origin at (-7,
    // 0); a particle kept at (5, 0) is drawn at (-2, 0), which is still (5, 0) in the world.
    const Vector2 offset = LeavesParticlesBehind() ? transform_->InverseTransformPoint({}) : Vector3();
    const ColorGradient* lifeColors = config_->enableLifeColor ? config_->lifeColors.get() : nullptr;
    for (int i = 0; i < liveCount_; ++i) {
        const PDParticle& particle = particles_[i];
        Color shown = particle.color * color;
        // Half a second into a life of 2 reads the gradient at 0.25. Populate can add a particle
        // with no life, hence the test before dividing.
        if (lifeColors && particle.totalTime > 0) {
            shown = shown * lifeColors->Evaluate(particle.currentTime / particle.totalTime);
        }
        quads_.Place(i, particle.position + offset, halfPicture * particle.scale, particle.rotation, shown);
    }
    if (!mesh_) return;
    quads_.WriteShapes(*mesh_);
    mesh_->SetBounds({transform_ ? transform_->Position() : Vector3(), boundsSize / 2.0f});
}

// Such particles are kept relative to the world's origin, along the emitter's axes.
bool Particle2D::LeavesParticlesBehind() const {
    return simulationSpace == SimulationSpace::World && transform_ && config_->emitterType == EmitterType::GRAVITY;
}

void Particle2D::InitParticle(PDParticle& particle) const {
    Vector3 birthPlace(emitterX, emitterY, 0);
    if (LeavesParticlesBehind()) birthPlace = -transform_->InverseTransformPoint(birthPlace);
    particle.Spawn(*config_, birthPlace, Service<Random>());
}

void Particle2D::AdvanceParticle(PDParticle& particle, float passedTime) const {
    particle.Advance(*config_, {emitterX, emitterY}, passedTime);
}

}  // namespace vantro
