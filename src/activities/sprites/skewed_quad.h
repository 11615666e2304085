// The shape that `USprite` and `USpriteFenu` share: a sprite's rectangle, moved off its pivot, sheared, and leaning a
// little as if in perspective when its object is turned about x or y.
#pragma once

#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"

namespace vantro {

class SkewedQuad {
public:
    struct Shape {
        Vector2 pivot{0.5f};  // As a share of the rectangle; `Refresh` clamps it.
        Vector2 skew;
        bool rotatePerspective = true;
        float perspectiveRange = 1;

        bool operator==(const Shape&) const = default;
    };

    // Describes the shape's settings as members of an owner that has `Quad()`.
    template <class Owner>
    static void DescribeShape(Description<Owner>& type);

    explicit SkewedQuad(float unitsPerPixel) : unitsPerPixel_(unitsPerPixel) {}

    Ref<Sprite> sprite;
    Shape shape;

    // A shear beyond 2 either way is ignored.
    void SetSkew(int axis, float skew);

    // Brings the mesh in line with the settings, the object's rotation and the colour. True when it has changed.
    bool Refresh(const Transform& transform, const Color& color);
    Mesh& GetMesh();

private:
    // All that the mesh depends on.
    struct Inputs {
        Shape shape;
        Vector2 size;
        Vector2 lean;
        std::optional<Rect> uv;
        Color color;

        bool operator==(const Inputs&) const = default;
    };

    void Write(const Inputs& inputs);

    float unitsPerPixel_;
    Ref<Mesh> mesh_;
    std::optional<Inputs> written_;
};

template <class Owner>
void SkewedQuad::DescribeShape(Description<Owner>& type) {
    const auto describeSkew = [&](std::string_view name, int axis) {
        const auto get = [axis](Owner& self) { return self.Quad().shape.skew[axis]; };
        type.Property(name, get, [axis](Owner& self, float skew) { self.Quad().SetSkew(axis, skew); }).Stored();
    };
    type.Field("pivot", [](Owner& self) -> Vector2& { return self.Quad().shape.pivot; });
    describeSkew("skewX", 0);
    describeSkew("skewY", 1);
    type.Field("rotatePerspective", [](Owner& self) -> bool& { return self.Quad().shape.rotatePerspective; });
    type.Field("perspectiveRange", [](Owner& self) -> float& { return self.Quad().shape.perspectiveRange; });
}

}  // namespace vantro
