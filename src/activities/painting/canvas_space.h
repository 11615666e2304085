// From a finger to a painted canvas. A canvas lies centred on its object, at a hundred pixels to the unit.
#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/physics/raycast.h"
#include "engine/reflect/describe.h"

namespace vantro {

constexpr float canvasUnitsPerPixel = 0.01f;

// A point that scripts may give with two numbers or with three. On the screen, z is the distance from the camera.
struct PaintPosition {
    Vector3 point;
};

template <>
struct Convert<PaintPosition> {
    static constexpr Shape shape{Kind::Any};
    static PaintPosition From(const Value& value);
};

inline Vector2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

// In both, no camera means the main one.
Vector2 ScreenToLocal(PaintPosition screen, const Camera* camera, const Transform& transform);
std::optional<RaycastHit> RaycastFromScreen(PaintPosition screen, const Camera* camera);

// `size` is the canvas's, in pixels.
Vector2 LocalToUv(Vector2 local, Vector2 size);
Vector2 UvToPixel(Vector2 uv, Vector2 size);  // From the top left.
Ref<Mesh> MakeCanvasQuad(Vector2 size);

}  // namespace vantro
