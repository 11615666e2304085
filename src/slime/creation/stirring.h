// What the stirring steps share: a timer that runs only under a moving finger, and a slime that is runny for a while.
#pragma once

#include "slime/hosts/slimer.h"

namespace vantro {

// A step's stirring time, in parts of equal length.
class StirTimer {
public:
    StirTimer(Slimer& slime, float duration, int parts)
        : slime_(slime), duration_(duration), partLength_(duration / static_cast<float>(parts)) {}

    void BeginPart() { inPart_ = 0; }
    // False too once the flow has been finished.
    bool IsPartRunning() const { return inPart_ < partLength_ && slime_.isCreateActive; }
    float PartFraction() const { return inPart_ / partLength_; }
    bool IsUp() const { return total_ >= duration_; }

    // Counts this frame if the player is stirring, and says whether it did.
    bool Tick();
    void Report() const { slime_.OnStirProgress.Raise(total_, duration_); }

private:
    Slimer& slime_;
    float duration_;
    float partLength_;
    float inPart_ = 0;
    float total_ = 0;
};

// How a slime takes a finger.
struct Consistency {
    // Slower than this, a slime is too stiff to stir.
    static constexpr float slowestStirrable = 0.38f;

    static Consistency Of(const SlimeTunables& slime);
    // For mixing things in.
    static Consistency Runny(float physicsSpeed);
    // A finger drags it even less far, so that paint lands where it was aimed.
    static Consistency Paintable(float physicsSpeed);

    void ApplyTo(SlimeTunables& slime) const;

    float relativeMovementConstraint;
    bool isFixedDuringSwipe;
    float physicsSpeed;
};

// Dents the slime where something has dropped in. A vertex that it does not have is ignored.
void Splash(SoftBody& body, int vertex);

}  // namespace vantro
