// Edges without steps for a shape that is plain triangles. The screen is not multisampled, so the canvas lets the
// shape's outline fade out over one pixel, at whatever scale it is drawn.
#pragma once

#include "engine/ui/canvas/ui_mesh.h"

namespace vantro {

// Marks a graphic whose mesh is a convex fan: its middle, and then its outline in order.
class SmoothedFan {
protected:
    ~SmoothedFan() = default;
};

// `fan` is in pixels. It covers as much afterwards as before.
void SmoothRim(UiMesh& fan);

}  // namespace vantro
