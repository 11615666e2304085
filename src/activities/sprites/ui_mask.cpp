/*
 * Passes a rectangle to UI materials in every frame.
 */
#include "activities/sprites/ui_mask.h"

#include "engine/scene/game_object.h"

namespace vantro {

void UIMask::Describe(Description<UIMask>& type) {
    type.Name("UIMask").Base<Component>();
    type.Field("maskSize", &UIMask::maskSize);
    type.Field("maskMaterials", &UIMask::maskMaterials);
}

void UIMask::UpdateClip() const {
    if (!maskMaterials) return;
    const Vector2 scale(GetTransform().LossyScale());
    // Holds the lower corner and then the size, not two corners: at (10, 20) with scale 2, the
    // default rectangle gives (10, 20, 200, 200).
    const Vector4 clip(Vector2(GetTransform().Position()) + maskSize.Min() * scale, maskSize.Size() * scale);
    for (Material* material : *maskMaterials) {
        if (material) material->SetVector("_UIClipRect", clip);
    }
}

}  // namespace vantro
