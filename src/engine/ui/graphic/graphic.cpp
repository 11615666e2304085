/*
 * Turns changed settings of a UI graphic into a new mesh and material, answers pointer hits and
 * fades the tint. A setter only raises a dirty flag and, while the graphic is enabled, queues it
 * with the rebuild cycle; the work is done later, in the PreRender stage of Rebuild. Subclasses
 * feed that step through OnPopulateMesh and MainTexture. The tint is held by the renderer, so a
 * fade changes it without a rebuild.
 */
#include "engine/ui/graphic/graphic.h"

#include "engine/base/clock.h"
#include "engine/graphics/material.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/raycast_filter.h"
#include "engine/ui/graphic/mesh_effect.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {

void Graphic::Describe(Description<Graphic>& type) {
    type.Name("VantroEngine.Graphic").Base<UiBehaviour>();
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("maskable", &Graphic::maskable);
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor).Stored();
    type.Property(
            "material", [](Graphic& self) { return &self.GetMaterial(); }, &Graphic::SetMaterial)
        .Stored();
    type.Property("mainTexture", &Graphic::MainTexture);
    type.Property("canvas", &Graphic::GetCanvas);
    // The default for ignoreTimeScale is stated here and in the header, so the two must be changed
    // together.
    type.Method("CrossFadeColor", &Graphic::CrossFadeColor).Defaults(true);
    type.Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha).Defaults(true);
    type.Method("SetNativeSize", &Graphic::SetNativeSize);
    type.Method("SetAllDirty", &Graphic::SetAllDirty);
    type.Method("Rebuild", &Graphic::Rebuild);
}

Material& Graphic::GetMaterial() const {
    return material_ ? *material_ : Material::DefaultSprite();
}

void Graphic::SetMaterial(Material* material) {
    material_ = material;
    SetMaterialDirty();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetGameObject());
}

// A running fade is stopped first, or it would go on overwriting the tint. The target is kept even
// when the change is immediate, since CrossFadeAlpha and OnDisable start from it.
void Graphic::CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale) {
    fade_.Stop();
    targetTint_ = tint;
    if (seconds > 0 && IsActiveAndEnabled() && renderer_.tint != tint) {
        fade_ = StartTask(Fade(renderer_.tint, seconds, ignoreTimeScale));
    } else {
        renderer_.tint = tint;
    }
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Takes the colour from the target, not from the current tint, so a colour fade that this
    // interrupts still ends at its colour.
    CrossFadeColor(targetTint_.WithAlpha(alpha), seconds, ignoreTimeScale);
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
    if (!raycastTarget || !IsActiveAndEnabled() || renderer_.culled) return false;
    if (!ContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera)) return false;

    bool valid = true;
    for (const Transform* at = &GetTransform(); at && valid; at = at->Parent()) {
        at->GetGameObject().Notify<RaycastFilter>(
            [&](RaycastFilter& filter) { valid = valid && filter.IsRaycastLocationValid(screenPoint, eventCamera); });
        // The filters on a canvas that sorts itself are asked before the walk stops there; those
        // above it have no say.
        const auto* canvas = at->GetGameObject().GetComponent<Canvas>();
        if (canvas && canvas->overrideSorting) break;
    }
    return valid;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) MarkLayoutForRebuild(GetRectTransform());
}

// While disabled only the flag is set. OnEnable marks everything again, which queues the graphic.
void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    if (IsActiveAndEnabled()) Service<RebuildCycle>().QueueGraphic(*this);
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    if (IsActiveAndEnabled()) Service<RebuildCycle>().QueueGraphic(*this);
}

void Graphic::Rebuild(CanvasUpdate stage) {
    // A culled graphic returns with its flags still set, so the pending work is kept for a later
    // rebuild.
    if (stage != CanvasUpdate::PreRender || renderer_.culled) return;
    if (verticesDirty_) RebuildMesh();
    if (materialDirty_) RebuildMaterial();
    verticesDirty_ = materialDirty_ = false;
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), ToColor32(color_));
}

void Graphic::SetFixedSize(Vector2 size) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

void Graphic::OnDisable() {
    // Jumps to the end of any fade, so that the graphic does not come back with a half-faded tint.
    CrossFadeColor(targetTint_, 0);
    // Called directly, because SetLayoutDirty does nothing unless the graphic is enabled.
    MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
}

void Graphic::RebuildMesh() {
    UiMesh mesh;
    const Rect& rect = GetRectTransform().GetRect();
    // A rectangle of negative size gets no triangles, but the effects still run, so they must cope
    // with an empty mesh.
    if (rect.width >= 0 && rect.height >= 0) OnPopulateMesh(mesh);
    GetGameObject().Notify<MeshEffect>([&](MeshEffect& effect) { effect.ModifyMesh(mesh); });
    renderer_.SetMesh(std::move(mesh));
}

void Graphic::RebuildMaterial() {
    renderer_.material = &GetMaterial();
    renderer_.texture = MainTexture();
}

Task Graphic::Fade(Color from, float seconds, bool ignoreTimeScale) {
    const Clock& clock = Service<Clock>();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime();
        renderer_.tint = Lerp(from, targetTint_, elapsed / seconds);
    }
    // The last step can pass the end: a fade of 0.1 seconds at 0.04 a frame reaches 0.4, 0.8 and
    // then 1.2. This sets the exact target.
    renderer_.tint = targetTint_;
}

}  // namespace vantro
