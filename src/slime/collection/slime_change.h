// The two ways from one slime to another. A load just replaces the slime. A guarded change, of which one runs at a
// time, first closes the activities, and afterwards remembers the choice and returns to play.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/task.h"

namespace vantro {

class CreateElement;
class Slimer;

// Closes an activity. True if it was running, and so needs a few frames to wind down.
using ActivityFinalizer = std::function<bool()>;

class SlimeChange {
public:
    explicit SlimeChange(Slimer& slime) : slime_(slime) {}

    // The slime of the last guarded change, in this run or an earlier one.
    static std::string LastChosenName();

    // A record that is missing or damaged raises an `Error`, and the slime stays as it was, under its own name.
    void Load(CreateElement& element);

    // Raises an `Error` while another is running. It is over on return unless a finalizer asked for time.
    void Begin(CreateElement& element);
    bool IsInProgress() const { return isChangeInProgress_; }
    static Task WaitUntilOver(Ref<Slimer> slime);

    void AddFinalizer(ActivityFinalizer finalizer) { activityFinalizers_.push_back(std::move(finalizer)); }

private:
    Task Run(Ref<CreateElement> element);
    bool FinalizeActivities() const;
    CreateElement& LoadOrFallBack(CreateElement& element);
    void End();

    Slimer& slime_;
    std::vector<ActivityFinalizer> activityFinalizers_;
    bool isChangeInProgress_ = false;
};

}  // namespace vantro
