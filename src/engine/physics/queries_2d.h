// Which enabled 2D colliders are at a place in the world. Each query lists them nearest first (by z), and equally near
// ones in the order in which they were enabled.
#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace vantro {

struct QueryFilter {
    int layerMask = -1;
    // Of the collider's transform, both included.
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();
};

std::vector<Collider2D*> OverlapPointAll(Vector2 point, const QueryFilter& filter = {});
std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, const QueryFilter& filter = {});
std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float degrees, const QueryFilter& filter = {});

// The first of `OverlapPointAll`, or null.
Collider2D* OverlapPoint(Vector2 point, const QueryFilter& filter = {});

}  // namespace vantro
