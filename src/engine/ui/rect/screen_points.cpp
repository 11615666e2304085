/*
 * Casts a ray from a screen point onto a rectangle's plane, then takes the hit into the
 * rectangle's own space, where it can be compared with `GetRect`. Each step builds on the one
 * before, so a ray that misses the plane ends as "not contained".
 */
#include "engine/ui/rect/screen_points.h"

#include "engine/graphics/camera.h"

namespace vantro {

std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    constexpr float edgeOn = 1e-6f;
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Vector3 normal = rect.Forward();
    const float approach = glm::dot(ray.direction, normal);
    // Written as a negated comparison so that NaN is turned away too, along with divisors close to
    // 0.
    if (!(std::abs(approach) > edgeOn)) return std::nullopt;
    const float distance = glm::dot(rect.Position() - ray.origin, normal) / approach;
    // Without a camera the plane may lie on either side of z = 0, so a negative distance still
    // counts.
    if (camera && distance < 0) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPoint(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    return Vector2(rect.InverseTransformPoint(*world));
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    // Scaled to nothing, it would map the whole screen onto its pivot.
    const Vector3 scale = rect.LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 WorldToScreenPoint(const Vector3& world, const Camera* camera) {
    return Vector2(camera ? camera->WorldToScreenPoint(world) : world);
}

}  // namespace vantro
