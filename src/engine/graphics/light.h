// A light for lit shaders. The four strongest that reach an object's layer count; there are no shadows.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace vantro {

// A directional light shines along its object's forward axis. The others all shine as points.
enum class LightType { Spot, Directional, Point, Area };
void Describe(Description<LightType>& type);

class Light : public Component {
public:
    static void Describe(Description<Light>& type);

    LightType type = LightType::Point;  // "lightType" in scene files, where "type" names the class.
    Color color = Color::white;
    float intensity = 1;
    float range = 10;  // At which a point light has faded to nothing.
    int cullingMask = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantro
