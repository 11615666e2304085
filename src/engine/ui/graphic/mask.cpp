/*
 * Limits pointer hits to the mask's rectangle and supplies one cut-out material that all masks
 * share.
 */
#include "engine/ui/graphic/mask.h"

#include "engine/graphics/material.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

// Holds the shared material as a service, apart from any single mask.
struct CutOut {
    Ref<Material> material;
};

}  // namespace

void Mask::Describe(Description<Mask>& type) {
    type.Name("VantroEngine.Mask").Base<UiBehaviour>();
    type.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

Material& Mask::CutOutMaterial() {
    Ref<Material>& material = Service<CutOut>().material;
    // Made on first use, and again if the handle is found empty.
    if (!material) material = Create<Material>(Shader::Require("UICutOut"));
    return *material;
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    return ContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera);
}

}  // namespace vantro
