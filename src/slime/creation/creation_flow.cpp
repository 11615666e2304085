/*
 * Runs the creation steps as tasks of the slime and keeps handles to the current step and to the
 * settling. Stirring a base, a colour or decorations goes through Replace, which stops the step
 * before it. Finish only clears isCreateActive, so the running step still reaches its closing
 * lines, whereas Cancel stops it short of them.
 */
#include "slime/creation/creation_flow.h"

#include "core/services/app_timer.h"
#include "engine/base/clock.h"
#include "slime/creation/steps.h"
#include "slime/hosts/slimer.h"

namespace vantro {
namespace {

// Beyond the camera's reach, until there is a base to show.
constexpr Vector3 offStage(0, 0, 40);

}  // namespace

void CreationFlow::Start() {
    settling_.Stop();
    slime_.isCreateActive = true;
    createProto.clear();
    createColor = Color::clear;
    createChild.clear();
    slime_.EnableSlimeGraphics();
    Service<Clock>().targetFrameRate = Slimer::frameRate;
    slime_.GetTransform().SetPosition(offStage);
    slime_.ResetCameraSize();
    createState = "ProtoSelect";
    AppTimer::Instance().Start(TimerSection::createTime);
}

void CreationFlow::StirBase(CreateElement& base, float duration) {
    allowCreateChildOverride = true;
    Replace("ProtoStir", BaseStep(slime_, &base, duration));
}

void CreationFlow::StirColor(const CreateElement* color, float duration) {
    if (color) {
        createColor = color->color;
        Replace("ColorStir", ColorStep(slime_, color->color, duration));
    } else {
        // Started without Replace, so the handle is not kept and StopStep does not reach this
        // task.
        slime_.StartTask(NoColorStep(slime_, duration));
    }
}

void CreationFlow::SelectNoColor() {
    StopStep();
    DropSpot(slime_);
}

void CreationFlow::StirDecorations(CreateElement& set) {
    Replace("ChildrenStir", DecorationStep(slime_, &set));
}

void CreationFlow::Finish() {
    slime_.isCreateActive = false;
    settling_.Stop();
    settling_ = slime_.StartTask(SettleStep(slime_));
}

void CreationFlow::Cancel() {
    slime_.isCreateActive = false;
    settling_.Stop();
    StopStep();
}

void CreationFlow::Replace(const char* state, Task step) {
    createState = state;
    StopStep();
    // A step reports its progress before it first waits, and the listener may cancel it or start another.
    const int stopsBefore = stopCount_;
    const TaskHandle started = slime_.StartTask(std::move(step));
    // If a listener has started another step meanwhile, step_ already holds that newer one. The
    // count then differs, say 5 against 4, and the step begun here is stopped instead of
    // overwriting it.
    if (stopCount_ == stopsBefore) {
        step_ = started;
    } else {
        started.Stop();
    }
}

void CreationFlow::StopStep() {
    // Counted before the stop, because the guard at the end of DecorationStep compares the count
    // and would otherwise take the stop for a normal end.
    ++stopCount_;
    step_.Stop();
}

}  // namespace vantro
