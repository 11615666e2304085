/*
 * Runs an effect in the UI: each step advances the emitter and then hands its mesh to the
 * graphic's renderer, or no mesh once no particle is alive. Start sets the emitter up, and
 * OnDestroy lets go of it before the graphic's own clean-up.
 */
#include "activities/particles/particle_2d_fenu.h"

namespace vantro {

void Particle2DFenu::Describe(Description<Particle2DFenu>& type) {
    DescribePlayer(type.Name("Particle2DFenu").Base<Graphic>());
    type.Field("rectTransAutosize", &Particle2DFenu::rectTransAutosize);
}

void Particle2DFenu::Start() {
    raycastTarget = false;
    Begin();
}

void Particle2DFenu::Init() {
    if (!SetUpEmitter()) return;
    GetRenderer().material = &GetMaterial();
    GetRenderer().texture = ParticleTexture();
}

void Particle2DFenu::Stop(bool clear) {
    ParticlePlayer::Stop(clear);
    if (clear) ShowMesh();
}

void Particle2DFenu::UpdateParticles() {
    if (!CanAdvance()) return;
    Advance(GetColor());
    // The step may run a callback that ends the emitter, so ShowMesh looks for it anew.
    ShowMesh();
}

// The graphic's own rebuild has emptied the renderer's mesh.
void Particle2DFenu::Rebuild(CanvasUpdate stage) {
    Graphic::Rebuild(stage);
    if (stage != CanvasUpdate::PreRender || GetRenderer().culled) return;
    IsStarted() ? UpdateParticles() : GetRenderer().SetMesh(nullptr);
}

void Particle2DFenu::ShowMesh() {
    GetRenderer().SetMesh(Emitter() && !Emitter()->IsOver() ? Emitter()->GetMesh() : nullptr);
}

void Particle2DFenu::OnDestroy() {
    End();
    SetMaterial(nullptr);
    Graphic::OnDestroy();
}

}  // namespace vantro
