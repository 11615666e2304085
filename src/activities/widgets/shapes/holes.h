// Overlays with a hole that the player can see and reach through, as a tutorial needs. A `HollowOutMask` has a square
// hole; a `HoleImage` below a `HoleMask` has one of the shape of the mask's picture.
#pragma once

#include "engine/graphics/material.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/graphic/mask.h"

namespace vantro {

// A mask whose children are hit only outside its rectangle.
class HoleMask : public Mask {
public:
    static void Describe(Description<HoleMask>& type);

    Vector2 offset;  // Pixels added to a pointer's position.

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

// An image that shows only outside the mask above it. Under no mask, or as a mask's own shape, it is a plain image.
class HoleImage : public Image {
public:
    static void Describe(Description<HoleImage>& type);

    // Always the one given: the stencil test belongs to each draw, so no material needs a variant for it.
    Material* GetModifiedMaterial(Material* baseMaterial);

    void Rebuild(CanvasUpdate stage) override;

protected:
    // A mask does not announce being switched on or off.
    void LateUpdate() override { ChooseSide(); }

private:
    void ChooseSide();
};

// A sheet of one colour that leaves its target uncovered and lets pointers through to it.
class HollowOutMask : public Graphic, public RaycastFilter {
public:
    static void Describe(Description<HollowOutMask>& type);

    // Cuts the hole where the target is now; null closes it.
    void SetTarget(RectTransform* target);

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

protected:
    void Start() override;
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    Ref<RectTransform> target_;
    Rect hole_;  // In its own space.
};

}  // namespace vantro
