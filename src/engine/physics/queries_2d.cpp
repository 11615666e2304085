/*
 * Answers place queries by turning the point, circle or box into one convex area and running it
 * past the enabled 2D colliders. The resulting pointers own nothing and hold only while their
 * colliders exist.
 */
#include "engine/physics/queries_2d.h"

#include "engine/scene/layers.h"

namespace vantro {
namespace {

float DepthOf(const Collider2D* collider) {
    return collider->GetTransform().Position().z;
}

std::vector<Collider2D*> OverlapAll(const Convex& area, const QueryFilter& filter) {
    std::vector<Collider2D*> found;
    std::ranges::copy_if(Collider2D::AllEnabled(), std::back_inserter(found), [&](const Collider2D* collider) {
        // The overlap test builds Box2D shapes, so it comes last, after the cheap layer and depth
        // tests.
        return MaskHasLayer(filter.layerMask, collider->GetGameObject().Layer()) &&
               DepthOf(collider) >= filter.minDepth && DepthOf(collider) <= filter.maxDepth && collider->Overlaps(area);
    });
    // Must be stable to keep the enabling order among equals: A, B and C at z 2, 0 and 2 come out
    // as B, A, C.
    std::ranges::stable_sort(found, {}, &DepthOf);
    return found;
}

}  // namespace

std::vector<Collider2D*> OverlapPointAll(Vector2 point, const QueryFilter& filter) {
    // A circle of radius 0 is a point.
    return OverlapCircleAll(point, 0, filter);
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, const QueryFilter& filter) {
    return OverlapAll({{center}, radius}, filter);
}

std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float degrees, const QueryFilter& filter) {
    return OverlapAll(Convex::Box(center, size, degrees), filter);
}

Collider2D* OverlapPoint(Vector2 point, const QueryFilter& filter) {
    const std::vector<Collider2D*> found = OverlapPointAll(point, filter);
    return found.empty() ? nullptr : found.front();
}

}  // namespace vantro
