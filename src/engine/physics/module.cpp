/*
 * Adds the physics types to the registry in two batches, 2D and then 3D, each naming its collider
 * base ahead of the shapes derived from it.
 */
#include "engine/physics/module.h"

#include "engine/physics/bodies.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterPhysics(Registry& registry) {
    registry
        .Add<Collider2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, Collision2D, Rigidbody2D, FixedJoint2D>();
    registry.Add<Collider, BoxCollider, SphereCollider, MeshCollider, Collision, Rigidbody, FixedJoint>();
}

}  // namespace vantro
