// Draws a sprite in the world as a `SkewedQuad`, through the mesh renderer on its object. Changes of shape and colour
// show after the frame's updates.
#pragma once

#include <string>

#include "activities/sprites/design_units.h"
#include "activities/sprites/skewed_quad.h"
#include "engine/graphics/mesh_renderer.h"

namespace vantro {

class USprite : public Component {
public:
    static void Describe(Description<USprite>& type);

    Color color = Color::white;

    SkewedQuad& Quad() { return quad_; }
    void SetSprite(Sprite* sprite);
    // With none it uses the default sprite material.
    void SetMaterial(Material* material);
    void SetSortingLayerName(std::string name);
    void SetSortingOrder(int order);

    MeshRenderer& GetMeshRenderer() const { return GetGameObject().GetOrAddComponent<MeshRenderer>(); }
    MeshFilter& GetMeshFilter() const { return GetGameObject().GetOrAddComponent<MeshFilter>(); }

protected:
    void OnAttached() override;
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();

    SkewedQuad quad_{unitsPerDesignPixel};
    Ref<Material> material_;
    std::string sortingLayerName_ = SortingLayers::defaultName;
    int sortingOrder_ = 0;
};

}  // namespace vantro
