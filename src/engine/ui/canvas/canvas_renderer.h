// What a canvas draws for one graphic: a mesh, a material, a texture and a tint. A graphic fills its own in the rebuild
// cycle, and one that makes its mesh in another way may set it at any time after that.
#pragma once

#include <cstdint>

#include "engine/ui/canvas/ui_mesh.h"

namespace vantro {

class Material;
class Mesh;
class Texture;

class CanvasRenderer {
public:
    Ref<Material> material;         // The default one if none.
    Ref<Texture> texture;           // In place of the material's main texture, if set.
    Color tint = Color::white;      // Multiplies the vertices' colours without a rebuild.
    bool culled = false;            // Neither rebuilt nor drawn.
    bool snapsToPixels = false;     // Its origin is moved to the nearest pixel corner.
    bool drawnOutsideMask = false;  // Under a mask, it shows only where the mask does not.

    const UiMesh& GetMesh() const { return mesh_; }
    void SetMesh(UiMesh mesh);
    // Takes a copy; null for nothing.
    void SetMesh(const Mesh* mesh);

    const Bounds& MeshBounds() const { return bounds_; }
    bool HasVisibleVertex() const { return visible_; }
    // Rises with each mesh set.
    uint64_t MeshVersion() const { return version_; }

private:
    UiMesh mesh_;
    Bounds bounds_;
    bool visible_ = false;
    uint64_t version_ = 0;
};

}  // namespace vantro
