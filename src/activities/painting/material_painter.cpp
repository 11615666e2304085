/*
 * Holds the render textures and materials of a painter and keeps them connected: the setters store
 * a texture and pass it to the material that displays it. A derived painter checks `HasMaterials`
 * first, then calls one of the set-up methods, which create missing render textures and bind them.
 * The set-ups use the pen and canvas materials without testing them, so that order matters.
 */
#include "activities/painting/material_painter.h"

#include "activities/painting/paint_properties.h"
#include "engine/base/log.h"

namespace vantro {

void MaterialPainter::Describe(Description<MaterialPainter>& type) {
    type.Name("MaterialPainter").Base<PainterBase>().Native();
    type.Field("m_renderTexWidth", &MaterialPainter::renderTexWidth).Native();
    type.Field("m_renderTexHeight", &MaterialPainter::renderTexHeight).Native();
    type.Field("m_renderTexMipmap", &MaterialPainter::renderTexMipmap).Native();
    type.Field("penMat", &MaterialPainter::penMaterial_);
    type.Field("canvasMat", &MaterialPainter::canvasMaterial_);
    type.Field("canvasMat2", &MaterialPainter::overlayMaterial_);
    type.Property("sourceTex", &MaterialPainter::source_, &MaterialPainter::SetSourceTex).Stored();
    type.Property("renderTexture", &MaterialPainter::canvas_, &MaterialPainter::SetRenderTexture);
    type.Property("renderTexture2", &MaterialPainter::overlay_, &MaterialPainter::SetRenderTexture2);
    type.Method("ShowTexture", &MaterialPainter::ShowTexture);
    type.Method("DrawRT2OtherRT", &MaterialPainter::DrawRT2OtherRT).Defaults(Value());
    type.Method("ResetCanvas", &MaterialPainter::ResetCanvas).Defaults(Value());
    type.Method("ClearCanvas", &MaterialPainter::ClearCanvas).Defaults(Value());
}

void MaterialPainter::SetSourceTex(Texture* texture) {
    source_ = texture;
    // With an overlay material, the source is shown there and the canvas material is left alone.
    Material* shownBy = overlayMaterial_ ? overlayMaterial_ : canvasMaterial_;
    if (shownBy) shownBy->SetTexture(paint_property::sourceTex, texture);
}

void MaterialPainter::SetRenderTexture(RenderTexture* texture) {
    canvas_ = texture;
    if (canvasMaterial_) canvasMaterial_->SetTexture(paint_property::renderTex, texture);
}

void MaterialPainter::SetRenderTexture2(RenderTexture* texture) {
    overlay_ = texture;
    if (overlayMaterial_) overlayMaterial_->SetTexture(paint_property::renderTex, texture);
}

void MaterialPainter::ShowTexture(Texture* texture) const {
    if (texture && canvas_) Blit(*texture, *canvas_);
}

void MaterialPainter::DrawRT2OtherRT(RenderTexture* from, RenderTexture* to, Material* material) const {
    if (from && to) Blit(*from, *to, material ? material : penMaterial_.Get());
}

bool MaterialPainter::HasMaterials() const {
    if (penMaterial_ && canvasMaterial_) return true;
    LogError("Pen And CanvasMat is Null.");
    return false;
}

// The canvas material gets both textures, the painted one as `renderTex` and the picture as
// `sourceTex`. The source is set on it directly, because `SetSourceTex` would prefer an overlay
// material.
void MaterialPainter::SetUpAsMask() {
    SetRenderTexture(&MakeIfMissing(canvas_));
    canvasMaterial_->SetTexture(paint_property::sourceTex, source_);
    SetUpPen();
}

// Here the canvas is itself the picture, bound as the material's main texture, so `sourceTex` is
// not set.
void MaterialPainter::SetUpAsPicture() {
    canvasMaterial_->SetMainTexture(&MakeIfMissing(canvas_));
    SetUpPen();
}

// Needs `overlayMaterial_` as well, which `HasMaterials` does not check; callers must test it
// themselves.
void MaterialPainter::SetUpWithOverlay() {
    canvasMaterial_->SetMainTexture(&MakeIfMissing(canvas_));
    SetRenderTexture2(&MakeIfMissing(overlay_));
    ClearCanvas(overlay_);
    // Looks redundant, but passes a source that was stored earlier on to the overlay material.
    SetSourceTex(source_);
    // The pen mixes by its alpha, so a stroke of alpha 0.25 keeps three quarters of what lies
    // beneath. The overlay's blend of One and Zero replaces what it is drawn over.
    paint_property::SetBlend(*penMaterial_, BlendMode::SrcAlpha, BlendMode::OneMinusSrcAlpha);
    paint_property::SetBlend(*overlayMaterial_, BlendMode::One, BlendMode::Zero);
}

// Takes the member by reference, so a new texture is stored there and later calls return the same
// one. The size and mipmap fields therefore have no effect on a texture that already exists.
RenderTexture& MaterialPainter::MakeIfMissing(Ref<RenderTexture>& texture) const {
    if (!texture) texture = Create<RenderTexture>(renderTexWidth, renderTexHeight, 0, renderTexMipmap);
    return *texture;
}

}  // namespace vantro
