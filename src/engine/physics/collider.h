// 3D colliders.
#pragma once

#include <optional>

#include "engine/graphics/mesh.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_part.h"

namespace vantro {

// A box or a ball around its object's origin, in world units.
struct Volume {
    Vector3 halfSize;  // For a ball, its radius three times.
    bool isBall = false;

    bool operator==(const Volume&) const = default;
};

class Collider : public PhysicsPart<Collider> {
public:
    static constexpr const char* collisionName = "VantroEngine.Collision";

    static void Describe(Description<Collider>& type);

    bool isTrigger = false;  // Reports overlaps and stops nothing.

    // An object's first collider with a volume is the one that makes its contacts.
    virtual std::optional<Volume> WorldVolume() const = 0;
};

using Collision = CollisionWith<Collider>;

class BoxCollider : public Collider {
public:
    static void Describe(Description<BoxCollider>& type);

    Vector3 size{1};

    std::optional<Volume> WorldVolume() const override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Description<SphereCollider>& type);

    float radius = 0.5f;

    std::optional<Volume> WorldVolume() const override;
};

// Rays hit the front of its triangles. It makes no contacts.
class MeshCollider : public Collider {
public:
    static void Describe(Description<MeshCollider>& type);

    Ref<Mesh> sharedMesh;  // If none is set when it wakes, that of its object's mesh filter.

    std::optional<Volume> WorldVolume() const override { return std::nullopt; }

protected:
    void Awake() override;
};

}  // namespace vantro
