/*
 * Keeps the state of a stroke and chooses the blending and the fills for each style of painting. A
 * derived painter makes the materials and the canvas, then passes pixels to `StrokeTo`, which
 * joins each one to the last until `EndDraw`. The eraser flag affects both the pen's blend and
 * what a reset canvas holds, so the two have to agree.
 */
#include "activities/painting/painter_base.h"

#include <utility>

#include "activities/painting/paint_properties.h"
#include "engine/base/clock.h"

namespace vantro {

void PainterBase::Describe(Description<PainterBase>& type) {
    type.Name("PainterBase").Base<Component>().Native();
    type.Field("useVectorGraphic", &PainterBase::useVectorGraphic);
    type.Field("brushScale", &PainterBase::brushScale);
    type.Field("drawLerpDamp", &PainterBase::drawLerpDamp);
    type.Field("paintColorful", &PainterBase::paintColorful);
    type.Field("colorChangeRate", &PainterBase::colorChangeRate);
    type.Field("isAutoInit", &PainterBase::isAutoInit);
    type.Field("isAutoDestroy", &PainterBase::isAutoDestroy);
    type.Field("isShowSource", &PainterBase::isShowSource);
    type.Property("isErase", &PainterBase::IsErase, &PainterBase::SetErase).Stored();
    type.Property("isInited", &PainterBase::IsInited);
    type.Method("Init", &PainterBase::Init);
    type.Method("EndDraw", &PainterBase::EndDraw);
}

void PainterBase::Start() {
    if (isAutoInit) Init();
}

void PainterBase::SetErase(bool erasing) {
    // Before `Init` only the flag changes. Afterwards a real change also updates the pen material,
    // but the canvas keeps its picture.
    if (std::exchange(erasing_, erasing) != erasing && inited_ && penMaterial_) SetUpPen();
}

void PainterBase::SetUpPen() {
    SetPenBlend();
    if (DrawsLines()) penMaterial_->SetFloat(paint_property::factorA, erasing_ ? 0 : 1);
}

void PainterBase::SetPenBlend() {
    using enum BlendMode;
    // The eraser scales what is there by one minus the pen's alpha: 0.8 under a pen of 0.25
    // becomes 0.6. Scribbling adds to what is there, so repeated strokes build up.
    const BlendMode destination = erasing_ || DrawsLines()    ? OneMinusSrcAlpha
                                  : GetStyle() == Style::None ? SrcAlpha
                                                              : One;
    paint_property::SetBlend(*penMaterial_, erasing_ ? Zero : SrcAlpha, destination);
    penMaterial_->SetFloat(paint_property::cutoff, 0);
}

void PainterBase::PrimeCanvas() const {
    if (isShowSource && source_) return Blit(*source_, *canvas_);
    ResetCanvas();
}

void PainterBase::ResetCanvas(RenderTexture* target) const {
    // Tested before the style, so an eraser gets an opaque canvas for lines too.
    if (erasing_) return Fill(target, canvasColor_.WithAlpha(1));
    Fill(target, DrawsLines() ? Color::clear : canvasColor_.WithAlpha(0));
}

void PainterBase::ClearCanvas(RenderTexture* target) const {
    Fill(target, Color::clear);
}

void PainterBase::ShowScribbleComplete() const {
    if (DrawsLines() || !canvas_) return;
    if (erasing_) {
        Fill(canvas_, canvasColor_.WithAlpha(0));
    } else if (source_) {
        Blit(*source_, *canvas_);
    }
}

void PainterBase::Fill(RenderTexture* target, const Color& color) const {
    if (!target) target = canvas_;
    if (target) Immediate(*target).Clear(color);
}

void PainterBase::StrokeTo(Immediate& target, Vector2 pixel, std::optional<Rect> bounds) {
    if (GetStyle() == Style::RainbowLine) CyclePenColor();
    if (DrawsLines()) penMaterial_->SetMainColor(penColor);

    // The first step of a stroke has equal ends and leaves no mark with either kind of pen; it
    // only records where the next step begins.
    const Vector2 from = std::exchange(strokeEnd_, pixel).value_or(pixel);
    const Pen pen{*penMaterial_, PenShape(), brushScale, bounds};
    useVectorGraphic ? pen.DrawLine(target, from, pixel, penColor) : pen.DrawStamps(target, from, pixel, drawLerpDamp);
}

void PainterBase::CyclePenColor() {
    if (paintColorful.empty()) return;
    // The index starts at 1, so a list of one colour needs this to come back to 0. It also covers
    // a list that has been shortened since.
    colorfulIndex_ %= paintColorful.size();
    const float progress = Service<Clock>().DeltaTime() * colorChangeRate;
    // Blends from the present colour, so it nears the next one without landing on it. At 0.02 a
    // step, 50 steps go about 64% of the way.
    penColor = Lerp(penColor, paintColorful[colorfulIndex_], progress);
    colorfulTime_ += progress;
    if (colorfulTime_ > 1) {
        colorfulTime_ = 0;
        ++colorfulIndex_;
    }
}

std::optional<Pen> PainterBase::TapPen(Texture* shape, float scale, Material* material) const {
    if (!material) material = penMaterial_;
    if (!material) return std::nullopt;
    // `scale` replaces `brushScale` rather than multiplying it, and no bounds are set.
    return Pen{*material, shape ? shape : PenShape(), scale};
}

}  // namespace vantro
