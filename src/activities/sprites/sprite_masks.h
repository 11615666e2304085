// Two ways to clip sprites and meshes to a rectangle that follows an object. The shaders do the clipping; these give
// them the rectangle, as two opposite corners in "_MaskClip".
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics/renderer.h"

namespace vantro {

// What both have: the rectangle, and when it is passed on.
class ClipMask : public Component {
public:
    static void Describe(Description<ClipMask>& type);

    Rect maskSize{0, 0, 1, 1};  // In its object's space.
    bool updateAlways = true;   // Otherwise only at the start and on `UpdateClip`.

    virtual void UpdateClip() = 0;

protected:
    void Start() override { UpdateClip(); }
    void LateUpdate() override;

    // Widens an empty `maskSize` first.
    std::array<Vector3, 2> WorldCorners();
};

// Writes into materials, and so clips all that is drawn with them. For the shader "SpriteMask".
class SpriteMask : public ClipMask {
public:
    enum class MaskType {
        None,
        MaskCanRotate,    // The rectangle's sides run along the axes of what is drawn: the two turn together.
        MaskedCanRotate,  // They run along the world's, and what is drawn may turn behind them.
    };

    static void Describe(Description<SpriteMask>& type);

    MaskType maskType = MaskType::MaskedCanRotate;
    std::optional<std::vector<Ref<Material>>> maskMaterials;

    void UpdateClip() override;
};
void Describe(Description<SpriteMask::MaskType>& type);

// Writes into renderers, which may share their material with others and may each turn as they like. For the shader
// "SpriteMask2".
class SpriteMask2 : public ClipMask {
public:
    static void Describe(Description<SpriteMask2>& type);

    std::optional<std::vector<Ref<Renderer>>> maskRenderer;

    void UpdateClip() override;
};

}  // namespace vantro
