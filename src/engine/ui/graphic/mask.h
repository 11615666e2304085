// Clips the graphics below its object to the shape of the graphic on it, and pointer hits to its rectangle. The shape
// is where that graphic's texture is at least half opaque. Masks nest; a canvas that sorts itself starts afresh.
#pragma once

#include "engine/ui/canvas/raycast_filter.h"
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

class Material;

class Mask : public UiBehaviour, public RaycastFilter {
public:
    static void Describe(Description<Mask>& type);

    // Shared: what a shape with a texture is drawn into the stencil buffer with.
    static Material& CutOutMaterial();

    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

}  // namespace vantro
