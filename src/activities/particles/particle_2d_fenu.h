// Shows a particle effect as a UI graphic, in the graphic's material and colour. Masks clip it; pointers pass through.
#pragma once

#include "activities/particles/particle_player.h"
#include "engine/ui/graphic/graphic.h"

namespace vantro {

class Particle2DFenu : public Graphic, public ParticlePlayer {
public:
    Particle2DFenu() : ParticlePlayer(static_cast<Component&>(*this)) {}

    static void Describe(Description<Particle2DFenu>& type);

    bool rectTransAutosize = true;  // For scripts.

    Texture* MainTexture() const override { return ParticleTexture(); }

    void Stop(bool clear) override;
    void UpdateParticles() override;
    void Rebuild(CanvasUpdate stage) override;

protected:
    // The emitter's mesh goes straight to the renderer.
    void OnPopulateMesh(UiMesh& /*mesh*/) override {}

    void Start() override;
    void LateUpdate() override { RunFrame(); }
    void OnDestroy() override;

private:
    Material* DrawnMaterial() const override { return &GetMaterial(); }
    void Init() override;
    void ShowMesh();
};

}  // namespace vantro
