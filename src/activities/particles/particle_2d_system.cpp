/*
 * Runs an effect in the world through the mesh filter and renderer of its own object. Init hands
 * them the emitter's mesh, the material and the texture, and later steps rewrite that same mesh.
 * The setters keep their value even when there is no renderer yet, and Init applies it.
 */
#include "activities/particles/particle_2d_system.h"

#include <utility>

namespace vantro {

void Particle2DSystem::Describe(Description<Particle2DSystem>& type) {
    using Self = Particle2DSystem;
    DescribePlayer(type.Name("Particle2DSystem").Base<Component>());
    type.Field("color", &Self::color);
    // Copied past the setter, which for no material would wipe the one that the copy's renderer has.
    type.Field("m_material", &Self::material_).Native();
    type.Property("material", &Self::material_, &Self::SetMaterial);
    type.Property("sortingLayerName", &Self::sortingLayerName_, &Self::SetSortingLayerName).Stored();
    type.Property("sortingOrder", &Self::sortingOrder_, &Self::SetSortingOrder).Stored();
    type.Property("meshFilter", &Self::GetMeshFilter);
    type.Property("meshRenderer", &Self::GetMeshRenderer);
}

void Particle2DSystem::SetMaterial(Material* material) {
    material_ = material;
    if (MeshRenderer* renderer = FindRenderer()) renderer->SetSharedMaterial(material);
}

void Particle2DSystem::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    ApplySorting();
}

void Particle2DSystem::SetSortingOrder(int order) {
    sortingOrder_ = order;
    ApplySorting();
}

void Particle2DSystem::ApplySorting() const {
    MeshRenderer* renderer = FindRenderer();
    if (!renderer) return;
    renderer->sortingLayerName = sortingLayerName_;
    renderer->sortingOrder = sortingOrder_;
}

void Particle2DSystem::Init() {
    MeshRenderer& renderer = GetMeshRenderer();
    ApplySorting();
    // Has to precede SetUpEmitter, which falls back on this material's texture when the
    // configuration has none.
    if (!material_) material_ = renderer.SharedMaterial();
    if (!SetUpEmitter()) return;
    renderer.SetSharedMaterial(material_);
    renderer.properties.SetTexture(mainTextureProperty, ParticleTexture());
    GetMeshFilter().mesh = Emitter()->GetMesh();
}

void Particle2DSystem::UpdateParticles() {
    if (!CanAdvance()) return;
    // Set before the step, whose callback may end the emitter and leave Emitter() null. The
    // renderer therefore follows the state after the previous step.
    GetMeshRenderer().SetEnabled(!Emitter()->IsOver());
    Advance(color);
}

void Particle2DSystem::OnDisable() {
    // Only looks for a renderer, since GetMeshRenderer would add one to an object that is being
    // switched off.
    if (MeshRenderer* renderer = FindRenderer()) renderer->SetEnabled(false);
}

void Particle2DSystem::OnDestroy() {
    End();
    SetMaterial(nullptr);
}

}  // namespace vantro
