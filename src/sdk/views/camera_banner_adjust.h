// While the banner ad is on the screen, eases its camera's picture into the space above it, and blacks out the strip
// below.
#pragma once

#include "engine/graphics/camera.h"

namespace vantro {

class CameraBannerAdjust : public Component {
public:
    static void Describe(Description<CameraBannerAdjust>& type);

    // All started instances at once, with the strip.
    static void Enable();
    static void Disable();

    bool debug = false;  // Also off the phone.

    Camera* cam() const { return camera_; }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateTarget();
    void ApplyProjection();

    Ref<Camera> camera_;
    // The share of the screen's height that is left to the picture.
    float targetShare_ = 1;
    float share_ = 1;
};

}  // namespace vantro
