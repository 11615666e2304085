// Shows a particle effect in the world, sorted among the sprites. Effects are measured in pixels, so its object is
// usually scaled to a hundredth.
#pragma once

#include <string>

#include "activities/particles/particle_player.h"
#include "engine/graphics/mesh_renderer.h"

namespace vantro {

class Particle2DSystem : public Component, public ParticlePlayer {
public:
    Particle2DSystem() : ParticlePlayer(static_cast<Component&>(*this)) {}

    static void Describe(Description<Particle2DSystem>& type);

    Color color = Color::white;

    // These also reach the renderer. Without a material of its own, it takes the renderer's when it starts.
    void SetMaterial(Material* material);
    void SetSortingLayerName(std::string name);
    void SetSortingOrder(int order);

    // Its object's, added when missing.
    MeshFilter& GetMeshFilter() const { return GetGameObject().GetOrAddComponent<MeshFilter>(); }
    MeshRenderer& GetMeshRenderer() const { return GetGameObject().GetOrAddComponent<MeshRenderer>(); }

    void UpdateParticles() override;

protected:
    void OnEnable() override { GetMeshRenderer().SetEnabled(true); }
    void Start() override { Begin(); }
    void LateUpdate() override { RunFrame(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    Material* DrawnMaterial() const override { return material_; }
    void Init() override;
    void ApplySorting() const;
    MeshRenderer* FindRenderer() const { return GetGameObject().GetComponent<MeshRenderer>(); }

    Ref<Material> material_;
    std::string sortingLayerName_ = SortingLayers::defaultName;
    int sortingOrder_ = 0;
};

}  // namespace vantro
