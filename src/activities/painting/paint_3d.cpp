/*
 * Paints on the surface of a mesh: a ray from the screen hits a collider, and the hit's texture
 * coordinate becomes a pixel of a render texture. `Start` finds the collider and `Init` connects
 * the materials; until `Init` has succeeded, `Drawing` does nothing. Dragging extends a stroke,
 * while `ClickDraw` stamps a single shape.
 */
#include "activities/painting/paint_3d.h"

#include "activities/painting/paint_properties.h"
#include "engine/base/log.h"

namespace vantro {

void Describe(Description<Paint3D::PaintType>& type) {
    using enum Paint3D::PaintType;
    type.Name("Paint3D.PaintType");
    type.Enumerators(
        {{"Scribble", Scribble}, {"DrawLine", DrawLine}, {"DrawColorfulLine", DrawColorfulLine}, {"None", None}});
}

void Paint3D::Describe(Description<Paint3D>& type) {
    const Value none;
    type.Name("Paint3D").Base<MaterialPainter>();
    type.Field("paintType", &Paint3D::paintType);
    type.Field("m_penColor", &Paint3D::penColor).Native();
    type.Field("m_Collider", &Paint3D::collider).Native();
    type.Method("Drawing", &Paint3D::Drawing).Defaults(none);
    type.Method("ClickDraw", &Paint3D::ClickDraw).Defaults(none, none, 1.0f, none, none);
}

void Paint3D::Start() {
    if (!collider) collider = GetGameObject().GetComponent<MeshCollider>();
    // Without a collider the base's `Start` is not run either.
    if (!collider) return LogError("MeshCollider 不能为null!");
    MaterialPainter::Start();
}

void Paint3D::Init() {
    if (inited_) return;
    if (!source_) return LogError("m_sourceTex 不能为null!");
    if (!HasMaterials()) return;
    // Set after the checks, so an `Init` that failed for want of a source or material can be
    // called again.
    inited_ = true;
    overlayMaterial_ ? SetUpWithOverlay() : SetUpAsMask();
    PrimeCanvas();
}

void Paint3D::Drawing(PaintPosition position, Camera* camera, Material* canvasMaterial) {
    if (!canvasMaterial) canvasMaterial = canvasMaterial_;
    if (!inited_ || !penMaterial_ || !canvasMaterial) return;
    // The target comes from the material, not from `canvas_`, so passing another material paints
    // on that one's texture. The cast gives null for a texture that cannot be painted on.
    auto* target = dynamic_cast<RenderTexture*>(canvasMaterial->GetTexture(paint_property::renderTex));
    if (!target) return;
    const std::optional<RaycastHit> hit = RaycastFromScreen(position, camera);
    // Leaving the mesh ends the stroke; otherwise a line would join the place where the finger
    // left to the place where it returns.
    if (!hit || hit->collider.Get() != collider.Get()) return EndDraw();

    Immediate immediate(*target);
    StrokeTo(immediate, UvToPixel(hit->textureCoord, SizeOf(*target)), std::nullopt);
}

void Paint3D::ClickDraw(PaintPosition position, Camera* camera, Texture* shape, float penScale, Material* material,
                        RenderTexture* target) {
    // Does not depend on `inited_`: a target and a pen are enough, and the target falls back to
    // the painter's own canvas.
    if (!target) target = canvas_;
    const std::optional<Pen> pen = TapPen(shape, penScale, material);
    if (!target || !pen) return;
    const std::optional<RaycastHit> hit = RaycastFromScreen(position, camera);
    if (!hit) return;

    Immediate immediate(*target);
    pen->DrawStamp(immediate, UvToPixel(hit->textureCoord, SizeOf(*target)));
}

}  // namespace vantro
