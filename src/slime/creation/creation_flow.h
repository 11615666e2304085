// The making of a new slime: the player stirs a base until it sets, then stirs in a colour, then decorations. The
// screens choose what comes when; this runs one step at a time and says where the flow stands.
//
// A step that is stopped, by a cancel or by the next step, leaves the slime as runny as it made it: the slime that is
// loaded next brings its own feel.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/task_runner.h"

namespace vantro {

class CreateElement;
class Slimer;

class CreationFlow {
public:
    explicit CreationFlow(Slimer& slime) : slime_(slime) {}

    void Start();

    // Durations are seconds of stirring.
    void StirBase(CreateElement& base, float duration);
    // Without a colour it only pauses, beside whatever step is running.
    void StirColor(const CreateElement* color, float duration);
    void SelectNoColor();
    void StirDecorations(CreateElement& set);

    // The running step hurries to its end in the next frame, and the sheet eases back to its rest, the only shape that
    // a record keeps: so the slime is shown as it will be kept.
    void Finish();
    void Cancel();

    // Goes up whenever a step is stopped, by which the step can tell a stop from a failure.
    int StopCount() const { return stopCount_; }

    std::string createState;
    std::string createProto;  // The names of what the player chose.
    std::string createChild;
    Color createColor;
    bool allowCreateChildOverride = false;  // A base has been stirred.
    // The identity that the slime being made is kept under, drawn when its base is poured: its decorations are
    // scattered from it from the start, as they will be once it is saved. Empty once another slime is loaded.
    std::string madeUuid;

private:
    void Replace(const char* state, Task step);
    void StopStep();

    Slimer& slime_;
    TaskHandle step_;
    TaskHandle settling_;
    int stopCount_ = 0;
};

}  // namespace vantro
