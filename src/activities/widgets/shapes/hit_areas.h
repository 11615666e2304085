// Graphics that take pointers somewhere other than where they draw.
#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas/raycast_filter.h"
#include "engine/ui/graphic/image.h"

namespace vantro {

// Draws nothing, and is hit all over its rectangle.
class Empty4Raycast : public Graphic {
public:
    static void Describe(Description<Empty4Raycast>& type);

protected:
    void OnPopulateMesh(UiMesh&) override {}
};

// The same, and its colour says so too.
class Image4Transparent : public Empty4Raycast {
public:
    static void Describe(Description<Image4Transparent>& type);

protected:
    void Awake() override { SetColor(Color::white.WithAlpha(0)); }
};

// An image that is smaller than its rectangle by `Extend`, so that a small picture is easy to hit.
class ExtendImage : public Image {
public:
    static void Describe(Description<ExtendImage>& type);

    // A margin that is larger than the rectangle is ignored.
    Vector2 Extend() const { return extend_; }
    void SetExtend(Vector2 extend) { SetShape(extend_, extend); }

    void SetNativeSize() override;

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    Vector2 extend_;
};

// An image that is hit only inside the polygon collider on its object.
class UIPolygon : public Image, public RaycastFilter {
public:
    static void Describe(Description<UIPolygon>& type);

    PolygonCollider2D* Polygon() const { return GetGameObject().GetComponent<PolygonCollider2D>(); }

    // Without a camera, the main one is used, unless the image is on an overlay canvas.
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

}  // namespace vantro
