// What makes an object visible to cameras: a mesh, drawn once with each of its materials.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/draw_item.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/component.h"

namespace vantro {

class Renderer : public Component {
public:
    static void Describe(Description<Renderer>& type);

    std::string sortingLayerName = SortingLayers::defaultName;
    int sortingOrder = 0;
    // Changing one of these changes it for all who use it. An empty slot draws nothing.
    std::vector<Ref<Material>> sharedMaterials;
    // Goes before the materials' values, for this renderer alone.
    PropertyBlock properties;
    // Drawn in place of the renderer's own mesh, which still gives the bounds.
    Ref<Mesh> standIn;

    // The first.
    Material* SharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get(); }
    void SetSharedMaterial(Material* material);

    // As above, after replacing the material with a copy that is this renderer's alone, unless it already is one. The
    // copy's name ends in " (Instance)".
    Material* OwnMaterial();
    const std::vector<Ref<Material>>& OwnMaterials();

    // In the world; empty and at the object's position when there is nothing to draw.
    Bounds GetBounds() const;
    // Whether a camera saw it in the last frame drawn.
    bool IsVisible() const { return visible_; }

protected:
    // Sets the item's mesh, if there is one, and whatever else is special. The model matrix is the object's.
    virtual void Prepare(DrawItem& item) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraPass;
    friend class Rendering;

    DrawItem MakeItem() const;
    void AppendDraws(std::vector<DrawItem>& items) const;
    void MakeOwn(Ref<Material>& slot);
    void ForgetUnusedCopies();
    void SetVisible(bool visible);

    std::vector<Ref<Material>> ownCopies_;
    bool visible_ = false;
    bool seen_ = false;  // By a camera, since the last frame was drawn.
};

}  // namespace vantro
