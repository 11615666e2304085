/*
 * Works out a mask's rectangle and passes it to shaders. `Start` and `LateUpdate` in the base
 * decide when, `WorldCorners` gives two opposite corners in world space, and each `UpdateClip`
 * stores them: `SpriteMask` as they are in materials, `SpriteMask2` in the properties of single
 * renderers, converted to each one's own space.
 */
#include "activities/sprites/sprite_masks.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace vantro {
namespace {

constexpr float smallestSide = 0.0001f;
constexpr std::string_view clipProperty = "_MaskClip";

// A flipped sprite is drawn with a mirrored matrix, which its transform knows nothing of.
Vector4 FlipOf(const Renderer& renderer) {
    // Null for other kinds of renderer, which then count as not flipped.
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    return {sprite && sprite->flipX ? -1 : 1, sprite && sprite->flipY ? -1 : 1, 0, 0};
}

}  // namespace

void ClipMask::Describe(Description<ClipMask>& type) {
    type.Name("ClipMask").Base<Component>().Native();
    type.Field("maskSize", &ClipMask::maskSize);
    type.Field("updateAlways", &ClipMask::updateAlways);
    type.Method("UpdateClip", &ClipMask::UpdateClip);
}

void ClipMask::LateUpdate() {
    if (updateAlways) UpdateClip();
}

// A side of zero or less becomes 0.0001, and this is written back to `maskSize`, where scripts can
// see it.
std::array<Vector3, 2> ClipMask::WorldCorners() {
    maskSize.width = std::max(smallestSide, maskSize.width);
    maskSize.height = std::max(smallestSide, maskSize.height);
    return {GetTransform().TransformPoint({maskSize.Min(), 0}), GetTransform().TransformPoint({maskSize.Max(), 0})};
}

void Describe(Description<SpriteMask::MaskType>& type) {
    using enum SpriteMask::MaskType;
    type.Name("SpriteMask.MaskType")
        .Enumerators({{"None", None}, {"MaskCanRotate", MaskCanRotate}, {"MaskedCanRotate", MaskedCanRotate}});
}

void SpriteMask::Describe(Description<SpriteMask>& type) {
    type.Name("SpriteMask").Base<ClipMask>();
    type.Field("maskType", &SpriteMask::maskType);
    type.Field("maskMaterials", &SpriteMask::maskMaterials);
}

void SpriteMask::UpdateClip() {
    if (!maskMaterials) return;
    const auto [first, second] = WorldCorners();
    for (Material* material : *maskMaterials) {
        if (!material) continue;
        material->SetFloat("_MaskType", static_cast<float>(maskType));
        material->SetVector(clipProperty, {first.x, first.y, second.x, second.y});
    }
}

void SpriteMask2::Describe(Description<SpriteMask2>& type) {
    type.Name("SpriteMask2").Base<ClipMask>();
    type.Field("maskRenderer", &SpriteMask2::maskRenderer);
}

void SpriteMask2::UpdateClip() {
    if (!maskRenderer) return;
    const auto [first, second] = WorldCorners();
    const Transform& mask = GetTransform();
    for (Renderer* renderer : *maskRenderer) {
        // A listed renderer without a material is passed over, and the rest are still updated.
        if (!renderer || !renderer->SharedMaterial()) continue;
        const Transform& masked = renderer->GetTransform();
        // The difference of the angles, seen from the mask's own axes. With the mask at 30 degrees
        // about z and the sprite at 50, `turn.z` is 20 and the shader gets -20.
        const Vector3 turn = glm::inverse(mask.Rotation()) * (masked.EulerAngles() - mask.EulerAngles());
        const Vector4 clip(Vector2(masked.InverseTransformPoint(first)), Vector2(masked.InverseTransformPoint(second)));
        renderer->properties.SetFloat("_Rotation", -turn.z);
        renderer->properties.SetVector(clipProperty, clip);
        renderer->properties.SetVector("_Flip", FlipOf(*renderer));
    }
}

}  // namespace vantro
