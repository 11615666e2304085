// Rays against the enabled 3D colliders.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/physics/collider.h"

namespace vantro {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector2 textureCoord;  // Zero unless the collider is a mesh with texture coordinates.
};

// The nearest hit, on any layer but "Ignore Raycast".
std::optional<RaycastHit> Raycast(const Ray& ray);

}  // namespace vantro
