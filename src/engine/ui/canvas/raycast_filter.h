// A component that can refuse pointer hits on its object's graphic and on every graphic below it.
#pragma once

#include "engine/base/math.h"

namespace vantro {

class Camera;

class RaycastFilter {
public:
    // Asked only while the component is enabled. `eventCamera` is null for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace vantro
