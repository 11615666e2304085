/*
 * Gives the object a quad of the painter's canvas size when it starts, and does nothing without a
 * painter and a mesh filter. The size is read once, so later changes do not reach the quad.
 */
#include "activities/painting/resize_painter_quad.h"

#include "activities/painting/painter.h"
#include "engine/graphics/mesh_renderer.h"

namespace vantro {

void ResizePainterQuad::Describe(Description<ResizePainterQuad>& type) {
    type.Name("ResizePainterQuad").Base<Component>();
}

void ResizePainterQuad::Start() {
    const auto* painter = GetGameObject().GetComponent<Painter>();
    auto* filter = GetGameObject().GetComponent<MeshFilter>();
    if (!painter || !filter) return;
    filter->mesh = MakeCanvasQuad(painter->CanvasSize());
    // Rays must hit the same mesh that is shown.
    if (auto* collider = GetGameObject().GetComponent<MeshCollider>()) collider->sharedMesh = filter->mesh;
}

}  // namespace vantro
