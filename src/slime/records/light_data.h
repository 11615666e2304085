// A slime's light by value, in a saved slime and in a script's look description.
#pragma once

#include "engine/base/math.h"
#include "engine/graphics/light.h"
#include "slime/records/slime_version.h"

namespace vantro {

struct LightFields {
    static LightFields Of(const Light& light);

    // Sets colour, place and intensity. The light keeps its kind; the intensity is converted to suit it.
    void Pose(Light& light) const;

    bool isActive = false;
    LightType lightType = LightType::Spot;
    float lightIntensity = 0;
    Color lightColor;
    Vector3 lightLocalPos;
    Quaternion lightLocalRotation{0, 0, 0, 0};
};

struct LightData : LightFields {
    LightData() = default;
    explicit LightData(const LightFields& fields) : LightFields(fields) {}
    explicit LightData(const Light& light) : LightFields(Of(light)) {}

    static void Describe(Description<LightData>& type);

    // Whether active or not.
    void Apply(Light* light) const {
        if (light) Pose(*light);
    }

    Bytes version = CurrentVersionBytes();
};

namespace slime_impl {

struct LightData : LightFields {
    static void Describe(Description<LightData>& type);

    void Apply(Light* light) const {
        if (light && isActive) Pose(*light);
    }
};

}  // namespace slime_impl
}  // namespace vantro
