/*
 * Supplies the mesh of the neighbouring `MeshFilter` to each draw item that `Renderer` has
 * prepared.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/game_object.h"

namespace vantro {

void MeshFilter::Describe(Description<MeshFilter>& type) {
    type.Name("VantroEngine.MeshFilter").Base<Component>();
    type.Field("mesh", &MeshFilter::mesh);
}

void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Name("VantroEngine.MeshRenderer").Base<Renderer>();
}

void MeshRenderer::Prepare(DrawItem& item) const {
    // Searched for until found, then kept, so a filter added later still counts. Without one the
    // item's mesh is left untouched.
    if (!filter_) filter_ = GetGameObject().GetComponent<MeshFilter>();
    if (filter_) item.mesh = filter_->mesh;
}

}  // namespace vantro
