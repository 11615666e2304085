/*
 * Copies a light into plain fields and poses a light from them. The saved record and the
 * script-side record share those fields and the posing, and differ in how they are described and
 * in whether an inactive record is applied. Posing sets place and rotation first, because the
 * intensity may depend on where the light ends up.
 */
#include "slime/records/light_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "slime/records/serializable.h"

namespace vantro {
namespace {

// A point light that a directional one stands in for: aimed slightly off centre, and dimmer the farther it is.
constexpr Vector3 standInAngles{10, -8, 0};
// Multiplies the intensity on the way from point to directional, and divides it on the way back.
constexpr float pointToDirectional = 4;
// Keeps the division by distance finite for a light at the origin.
constexpr float nearDistance = 0.1f;
// The floor of both conversions; the upper limit below applies only to a light that becomes
// directional.
constexpr float dimmest = 0.5f;
constexpr float brightest = 1.7f;

// An all-zero rotation is one that was never set.
Quaternion RotationOrIdentity(const Quaternion& rotation) {
    // A NaN length fails the first test and an infinite one the second, so a broken rotation
    // becomes the identity as well.
    const float length = glm::length(rotation);
    return length > 0 && std::isfinite(length) ? rotation : Quaternion();
}

// The type arguments choose how colour, vector and rotation are described, so that both records
// can share one list of fields.
template <class ColorAs, class VectorAs, class RotationAs, class Record>
void DescribeFields(Description<Record>& type) {
    type.Field("isActive", &LightFields::isActive);
    type.Field("lightType", &LightFields::lightType);
    type.Field("lightIntensity", &LightFields::lightIntensity);
    FieldAs<ColorAs>(type, "lightColor", &LightFields::lightColor);
    FieldAs<VectorAs>(type, "lightLocalPos", &LightFields::lightLocalPos);
    FieldAs<RotationAs>(type, "lightLocalRotation", &LightFields::lightLocalRotation);
}

}  // namespace

LightFields LightFields::Of(const Light& light) {
    // The values are matched by position, so they must stay in the order in which LightFields
    // declares its members.
    return {light.GetGameObject().IsActiveSelf(),
            light.type,
            light.intensity,
            light.color,
            light.GetTransform().LocalPosition(),
            light.GetTransform().LocalRotation()};
}

void LightFields::Pose(Light& light) const {
    Transform& transform = light.GetTransform();
    light.color = lightColor;
    transform.SetLocalPosition(lightLocalPos);
    transform.SetLocalRotation(RotationOrIdentity(lightLocalRotation));

    // Read after the local position is set, and from the transform's own position, so the place of
    // a parent counts too.
    const float distance = glm::length(transform.Position());
    if (lightType == LightType::Point && light.type == LightType::Directional) {
        // A point light has no use for a rotation, so the identity here means that no direction
        // was chosen. Any other rotation is kept.
        if (lightLocalRotation == Quaternion()) transform.SetLocalRotation(FromEuler(standInAngles));
        // Intensity 2 at distance 10 gives 2 * 4 / 10 = 0.8. At distance 2 it gives 4, which is
        // cut to 1.7.
        light.intensity =
            std::clamp(lightIntensity * pointToDirectional / std::max(distance, nearDistance), dimmest, brightest);
    } else if (lightType == LightType::Directional && light.type == LightType::Point) {
        light.intensity = std::max(dimmest, lightIntensity * std::min(distance, nearDistance) / pointToDirectional);
    } else {
        // Reached when the kinds agree, and for pairs that have no conversion, such as a spot
        // record on a point light. Those are logged, and the intensity is taken over unchanged.
        if (lightType != light.type) {
            LogError("Unsupported light types: (lightType={}, l.type={}", EnumName(lightType), EnumName(light.type));
        }
        light.intensity = lightIntensity;
    }
}

void LightData::Describe(Description<LightData>& type) {
    type.Name("LightData").Native();
    DescribeFields<SerializableColor, SerializableVector3, SerializableQuaternion>(type);
    type.Field("version", &LightData::version);
}

void slime_impl::LightData::Describe(Description<LightData>& type) {
    type.Name("SlimeImpl.LightData");
    type.Constructor<>();
    type.Constructor([](bool active, LightType kind, float intensity, Color color, Vector3 position, Quaternion turn) {
        // The inner braces fill the LightFields base, in the order of its members.
        return LightData{{active, kind, intensity, color, position, turn}};
    });
    DescribeFields<Color, Vector3, Quaternion>(type);
    type.Method("Apply", &LightData::Apply);
}

}  // namespace vantro
