// The host's work in each frame.
#include "core/util/easing.h"
#include "core/util/screen_helpers.h"
#include "engine/base/clock.h"
#include "engine/graphics/rendering.h"
#include "engine/input/input.h"
#include "slime/hosts/slime_host.h"

namespace vantro {
namespace {

constexpr float speedInertia = 0.8f;  // At the reference frame rate.
// Frames longer than this many steps lose the rest of their time, as after a stall.
constexpr int mostStepsPerFrame = 6;

constexpr float slowestStir = 0.05f;  // Local units a step.
constexpr int demoFingerId = 99;      // It moves the slime, but it is not the player stirring.

constexpr double lightCircleSeconds = 4;
constexpr float lightDip = -0.05f;

}  // namespace

void SlimeHost::Update() {
    if (!body.IsBuilt()) return;
    Service<Rendering>().ambientLight = ambientLightColor;
    TendSounds(isPlaying);
    ReadFingers();
    Recalibrate(body, {xSize, ySize}, {xmid, ymid});

    const StepEvents events = StepBody();

    ApplySpecialEffects();
    for (SlimeChild& child : children) child.Update(body);
    UpdateMesh(events.uvsChanged);
    SoundStep(strokes_, events, *this);
}

// A step is the body's unit of time: the slimes are tuned for a step in each frame at the reference frame rate. A frame
// that takes longer, as in a busy or uneven window, takes as many steps as its time holds, so that a fold heals in as
// many seconds however the frames fall; the fingers move in the first and hold still in the others.
StepEvents SlimeHost::StepBody() {
    const float frameTime = Service<Clock>().DeltaTime();
    const float stepTime = 1.0f / ReferenceFps();
    owedTime_ += frameTime;
    const int steps = std::clamp(static_cast<int>(owedTime_ / stepTime + 1e-3f), 1, mostStepsPerFrame);
    owedTime_ = std::clamp(owedTime_ - static_cast<float>(steps) * stepTime, 0.0f, stepTime);

    const auto isInView = [this](const Vector3& point) { return IsInView(point); };
    std::vector<FingerStroke>& holds = holdingStrokes_;
    holds.clear();
    for (const FingerStroke& stroke : strokes_) {
        if (!stroke.isLifting) holds.push_back({stroke.to, stroke.to});
    }
    StepEvents events;
    for (int i = 0; i < steps; ++i) {
        const StepInput input{.fingers = i == 0 ? strokes_ : holds,
                              .isShaken = i == 0 && IsShaken(),
                              .speedInertia = LerpTimeFactor(speedInertia, -1, frameTime / static_cast<float>(steps)),
                              .isInView = isInView};
        const StepEvents step = Step(body, *this, input, Service<Random>());
        events.released |= step.released;
        events.bubbleRose |= step.bubbleRose;
        events.bubblePopped |= step.bubblePopped;
        events.uvsChanged |= step.uvsChanged;
    }
    return events;
}

bool SlimeHost::IsShaken() {
    const Input& input = Service<Input>();
    return shakeDetector_.IsShake(input.Acceleration()) || input.IsKeyHeld(Key::LeftShift);
}

void SlimeHost::ReadFingers() {
    strokes_.clear();
    isFingerActive_ = false;
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const float distance = glm::distance(GetTransform().Position(), camera->GetTransform().Position());
    const auto onSlime = [&](Vector2 screenPoint) {
        return GetTransform().InverseTransformPoint(camera->ScreenToWorldPoint({screenPoint, distance}));
    };
    for (const Finger& finger : Service<Input>().Fingers()) {
        if (finger.startedOverUi) continue;
        strokes_.push_back({onSlime(finger.lastPosition), onSlime(finger.position), finger.WentUp()});
        if (finger.WentDown()) SoundTouchDown(*this);
        if (finger.id != demoFingerId && glm::length(strokes_.back().Move()) > slowestStir) isFingerActive_ = true;
    }
}

bool SlimeHost::IsInView(const Vector3& localPoint) const {
    const Vector3 world = GetTransform().TransformPoint(localPoint);
    return IsWorldVectorInScreen(world) && !IsWorldVectorOverGUI(world);
}

// The light circles just above the surface, where it brings out every fold.
void SlimeHost::ApplySpecialEffects() {
    if (specialEffect != SpecialEffect::LightRotate || !slimelight) return;
    const auto angle = static_cast<float>(std::fmod(Service<Clock>().Time() / lightCircleSeconds, 1)) * 2 * pi;
    const Vector3 direction = Normalized(Vector3(std::cos(angle), std::sin(angle), lightDip));
    slimelight->GetTransform().SetLocalRotation(glm::quatLookAtLH(direction, Vector3(0, 1, 0)));
}

}  // namespace vantro
