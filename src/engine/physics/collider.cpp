/*
 * Describes the 3D colliders and works out their world volumes from the object's scale at the time
 * of the call. A volume of unusable size comes back as none.
 */
#include "engine/physics/collider.h"

#include "engine/graphics/mesh_renderer.h"

namespace vantro {
namespace {

std::optional<Volume> IfSane(const Volume& volume) {
    // NaN and infinity fail the comparison in IsSane too, so they also end up as no volume.
    return IsSane(volume.halfSize) ? std::optional(volume) : std::nullopt;
}

}  // namespace

void Collider::Describe(Description<Collider>& type) {
    type.Name("VantroEngine.Collider").Base<Component>();
    type.Field("isTrigger", &Collider::isTrigger);
}

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Name("VantroEngine.BoxCollider").Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

std::optional<Volume> BoxCollider::WorldVolume() const {
    // A mirrored object has negative scale, hence the absolute value: size (1, 2, 1) at scale (2,
    // -1, 1) gives half sizes (1, 1, 0.5).
    return IfSane({glm::abs(size * GetTransform().LossyScale()) * 0.5f});
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
    type.Name("VantroEngine.SphereCollider").Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

std::optional<Volume> SphereCollider::WorldVolume() const {
    const Vector3 radii = glm::abs(GetTransform().LossyScale() * radius);
    // A ball cannot become an ellipsoid, so the longest axis wins: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    return IfSane({Vector3(std::max({radii.x, radii.y, radii.z})), true});
}

void MeshCollider::Describe(Description<MeshCollider>& type) {
    type.Name("VantroEngine.MeshCollider").Base<Collider>();
    type.Field("sharedMesh", &MeshCollider::sharedMesh);
}

void MeshCollider::Awake() {
    const auto* filter = GetGameObject().GetComponent<MeshFilter>();
    if (!sharedMesh && filter) sharedMesh = filter->mesh;
}

}  // namespace vantro
