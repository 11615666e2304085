/*
 * Turns a screen position into a place on a canvas, either by mapping it into an object's own
 * space or by casting a ray at a collider. Local points become UVs, and UVs become pixels, in
 * separate steps, so callers enter the chain where their data starts. The quad is built with the
 * same scale and centring, so its corners fall on UVs 0 and 1.
 */
#include "activities/painting/canvas_space.h"

#include <array>

#include "engine/scene/transform.h"

namespace vantro {
namespace {

const Camera& OrMain(const Camera* camera) {
    return camera ? *camera : Camera::RequireMain();
}

}  // namespace

PaintPosition Convert<PaintPosition>::From(const Value& value) {
    if (value.InstanceType() == &TypeOf<Vector2>()) return {Vector3(FromValue<Vector2>(value), 0)};
    return {FromValue<Vector3>(value, "The position")};
}

Vector2 ScreenToLocal(PaintPosition screen, const Camera* camera, const Transform& transform) {
    return transform.InverseTransformPoint(OrMain(camera).ScreenToWorldPoint(screen.point));
}

std::optional<RaycastHit> RaycastFromScreen(PaintPosition screen, const Camera* camera) {
    return Raycast(OrMain(camera).ScreenPointToRay(screen.point));
}

// Local x 0.64 on a canvas 256 wide is 64 pixels from the centre: 64 / 256 + 0.5 gives a u of
// 0.75.
Vector2 LocalToUv(Vector2 local, Vector2 size) {
    return local / canvasUnitsPerPixel / size + 0.5f;
}

// V grows upwards but pixel rows grow downwards, hence the flip: (0.75, 0.75) on 256 x 256 is
// pixel (192, 64).
Vector2 UvToPixel(Vector2 uv, Vector2 size) {
    return Vector2(uv.x, 1 - uv.y) * size;
}

Ref<Mesh> MakeCanvasQuad(Vector2 size) {
    const Vector2 half = size * canvasUnitsPerPixel / 2.0f;
    Ref<Mesh> quad = Create<Mesh>();
    quad->SetVertices(std::array{Vector3(half.x, half.y, 0), Vector3(half.x, -half.y, 0), Vector3(-half.x, -half.y, 0),
                                 Vector3(-half.x, half.y, 0)});
    quad->SetUvs(std::array{Vector2(1, 1), Vector2(1, 0), Vector2(0, 0), Vector2(0, 1)});
    quad->SetTriangles(std::array{0, 1, 2, 2, 3, 0});
    quad->RecalculateNormals();
    return quad;
}

}  // namespace vantro
