/*
 * Keeps the mesh of one graphic together with its bounds, its visibility and a version number that
 * tells the batches when to merge again. Both ways of setting a mesh end in the first `SetMesh`,
 * which keeps the four in step.
 */
#include "engine/ui/canvas/canvas_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/mesh.h"

namespace vantro {

void CanvasRenderer::SetMesh(UiMesh mesh) {
    // Replacing nothing with nothing leaves the version alone, so an empty graphic causes no new
    // merge.
    if (mesh.vertices.empty() && mesh_.vertices.empty()) return;
    mesh_ = std::move(mesh);
    bounds_ = mesh_.GetBounds();
    // One vertex that is not fully transparent is enough.
    visible_ = std::ranges::any_of(mesh_.vertices, [](const UiVertex& vertex) { return vertex.color.a > 0; });
    ++version_;
}

void CanvasRenderer::SetMesh(const Mesh* mesh) {
    if (!mesh || !mesh->IsDrawable()) return SetMesh(UiMesh());

    // Into the arrays that it has, so that a mesh which is handed over in every frame allocates nothing.
    UiMesh copy = std::exchange(mesh_, {});
    copy.Clear();
    const size_t count = mesh->Vertices().size();
    for (size_t i = 0; i < count; ++i) {
        // Colours and texture coordinates count if there is one for each vertex; otherwise white
        // and (0, 0) stand in.
        const Color color = mesh->Colors().size() == count ? mesh->Colors()[i] : Color::white;
        const Vector2 uv = mesh->Uvs().size() == count ? mesh->Uvs()[i] : Vector2(0);
        copy.vertices.push_back({mesh->Vertices()[i], ToColor32(color), uv});
    }
    copy.indices.assign(mesh->Triangles().begin(), mesh->Triangles().end());
    SetMesh(std::move(copy));
}

}  // namespace vantro
