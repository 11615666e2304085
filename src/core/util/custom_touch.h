// Touch pressure for scripts.
#pragma once

#include "engine/scene/component.h"

namespace vantro {

class CustomTouch : public Component {
public:
    static void Describe(Description<CustomTouch>& type);

    float maximumPossiblePressure = 1;  // Taken from the device at the first touch.

    // 0 while no finger touches, and 1 while only other fingers do.
    float GetTouchPressureByPonitId(int pointerId) const;

protected:
    void Update() override;

private:
    bool measured_ = false;
};

}  // namespace vantro
