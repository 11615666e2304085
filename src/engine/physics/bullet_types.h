// Between the engine's types and Bullet's.
#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"

namespace vantro {

inline btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Carries position and rotation but no scale, as a btTransform here is a rigid pose. Scale reaches
// Bullet through the shape's size instead.
inline btTransform PoseOf(const Transform& transform) {
    const Quaternion rotation = transform.Rotation();
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(transform.Position()));
}

// Bullet's box takes half extents, so halfSize passes unchanged; a ball holds its radius in every
// component, so x is enough.
inline std::unique_ptr<btCollisionShape> ShapeOf(const Volume& volume) {
    if (volume.isBall) return std::make_unique<btSphereShape>(volume.halfSize.x);
    return std::make_unique<btBoxShape>(ToBullet(volume.halfSize));
}

}  // namespace vantro
