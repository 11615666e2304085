/*
 * Finds the nearest enabled collider on a ray by testing them one after another. A test answers
 * with a fraction of a segment, and `Raycast` pulls the segment's end in to each hit, so a later
 * collider wins only by being nearer. Colliders with a world volume go through Bullet's static ray
 * test, which needs no physics world; meshes are tested triangle by triangle in their own space.
 */
#include "engine/physics/raycast.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_types.h"
#include "engine/scene/layers.h"

namespace vantro {
namespace {

constexpr float reach = 10000;

struct Crossing {
    float fraction = 1;  // Of the way; 1 is a miss.
    Vector2 textureCoord;
};

struct NearestTriangle : btTriangleRaycastCallback {
    NearestTriangle(const Vector3& from, const Vector3& to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3&, btScalar fraction, int, int firstIndex) override {
        first = firstIndex;
        // The base class takes this as its new `m_hitFraction` and reports only triangles that
        // beat it, so `first` ends up with the nearest one.
        return fraction;
    }

    int first = -1;
};

// The shares of the corners in a point of their triangle.
Vector3 Barycentric(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 normal = glm::cross(b - a, c - a);
    const auto share = [&](const Vector3& p, const Vector3& q) {
        return glm::dot(glm::cross(p - point, q - point), normal);
    };
    // A share is the part of the area that lies opposite its corner. At `a` itself, `share(b, c)`
    // equals the divisor, which gives (1, 0, 0).
    return Vector3(share(b, c), share(c, a), share(a, b)) / glm::dot(normal, normal);
}

// Triangle by triangle, with no tree to keep up to date: these meshes are small, and may change in any frame.
Crossing CrossMesh(const Mesh& mesh, const Vector3& from, const Vector3& to) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Triangles();
    NearestTriangle nearest(from, to);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        btVector3 corners[3];
        for (size_t k = 0; k < 3; ++k) corners[k] = ToBullet(vertices.at(indices[i + k]));
        // The position of the first corner in `indices` is passed as the triangle's number, and
        // comes back in `reportHit`.
        nearest.processTriangle(corners, 0, static_cast<int>(i));
    }
    const auto& uvs = mesh.Uvs();
    // Without a hit the fraction is still 1, a miss. A mesh that lacks one coordinate per vertex
    // can still be hit, but only the fraction is returned.
    if (nearest.first < 0 || uvs.size() != vertices.size()) return {nearest.m_hitFraction};

    const auto a = indices[nearest.first], b = indices[nearest.first + 1], c = indices[nearest.first + 2];
    const Vector3 shares = Barycentric(Lerp(from, to, nearest.m_hitFraction), vertices[a], vertices[b], vertices[c]);
    return {nearest.m_hitFraction, uvs[a] * shares.x + uvs[b] * shares.y + uvs[c] * shares.z};
}

Crossing CrossVolume(const Volume& volume, const Transform& transform, const Vector3& from, const Vector3& to) {
    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    // The shape is a temporary that lives until this statement ends, which is as long as the test
    // needs it.
    btCollisionWorld::rayTestSingle(btTransform(unturned, ToBullet(from)), btTransform(unturned, ToBullet(to)), &object,
                                    ShapeOf(volume).get(), PoseOf(transform), result);
    return {result.m_closestHitFraction};
}

Crossing Cross(const Collider& collider, const Vector3& from, const Vector3& to) {
    const Transform& transform = collider.GetTransform();
    if (const std::optional<Volume> volume = collider.WorldVolume()) return CrossVolume(*volume, transform, from, to);
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    if (!meshCollider || !meshCollider->sharedMesh) return {};
    // Proportions along a line survive the change of space, so the fraction found in the mesh's
    // space also holds in the world's.
    return CrossMesh(*meshCollider->sharedMesh, transform.InverseTransformPoint(from),
                     transform.InverseTransformPoint(to));
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray) {
    std::optional<RaycastHit> hit;
    Vector3 end = ray.GetPoint(reach);
    for (Collider* collider : Collider::AllEnabled()) {
        if (collider->GetGameObject().Layer() == Layers::ignoreRaycast) continue;
        const Crossing crossing = Cross(*collider, ray.origin, end);
        // Written as a negation so that a NaN counts as a miss too. On a tie the earlier collider
        // stays.
        if (!(crossing.fraction < 1)) continue;
        // Later fractions are of the shortened segment: after a hit at 0.5, another 0.5 lies at a
        // quarter of the first length.
        end = Lerp(ray.origin, end, crossing.fraction);
        hit = {collider, end, crossing.textureCoord};
    }
    return hit;
}

}  // namespace vantro
