/*
 * Builds a complete painting surface on its own object: a render texture, a material that shows
 * it, a quad to carry that material and a pen to draw with. `Init` makes these in a fixed order
 * and `Dispose` takes them down, after which `Init` can run again. The setters store their value
 * and also pass it to whatever exists already, so they work before and after `Init`. Finger
 * positions go through the object's own space to a texture coordinate, and then to a pixel of the
 * canvas.
 */
#include "activities/painting/render_texture_painter.h"

#include <utility>

#include "activities/painting/paint_properties.h"
#include "engine/graphics/mesh_renderer.h"

namespace vantro {
namespace {

constexpr int smallestSide = 2;
// Anything fainter is not drawn.
constexpr float canvasCutoff = 0.02f;
constexpr float penCutoff = 0.01f;

}  // namespace

void Describe(Description<RenderTexturePainter::PaintType>& type) {
    using enum RenderTexturePainter::PaintType;
    type.Name("RenderTexturePainter.PaintType").Open();
    type.Enumerators(
        {{"Scribble", Scribble}, {"DrawLine", DrawLine}, {"DrawColorfulLine", DrawColorfulLine}, {"None", None}});
}

void RenderTexturePainter::Describe(Description<RenderTexturePainter>& type) {
    using Self = RenderTexturePainter;
    const Value none;
    type.Name("RenderTexturePainter").Base<PainterBase>();
    type.Field("paintType", &Self::paintType);
    type.Field("useSourceTexSize", &Self::useSourceTexSize);
    type.Field("penTex", &Self::penTex);
    type.Field("penColor", &Self::penColor);
    type.Field("paintShader", &Self::paintShader);
    type.Field("scribbleShader", &Self::scribbleShader);
    type.Field("m_cullMode", &Self::cullMode).Native();
    type.Property("sortingLayerName", &Self::sortingLayerName_, &Self::SetSortingLayerName).Stored();
    type.Property("sortingOrder", &Self::sortingOrder_, &Self::SetSortingOrder).Stored();
    type.Property("canvasColor", &Self::canvasColor_, &Self::SetCanvasColor).Stored();
    type.Property("sourceTexture", &Self::source_, &Self::SetSourceTexture).Stored();
    type.Property("maskTexture", &Self::mask_, &Self::SetMaskTexture).Stored();

    const auto alpha = [](Self& self) { return self.canvasColor_.a; };
    // Each side is set with the other left as it is, so changing both on a live canvas resizes it
    // twice.
    const auto setWidth = [](Self& self, int width) { self.SetCanvasSize(width, self.height_); };
    const auto setHeight = [](Self& self, int height) { self.SetCanvasSize(self.width_, height); };
    type.Property("canvasAlpha", alpha, &Self::SetCanvasAlpha);
    type.Property("canvasWidth", &Self::width_, setWidth).Stored();
    type.Property("canvasHeight", &Self::height_, setHeight).Stored();
    type.Property("renderTexture", &Self::canvas_);
    type.Property("penMat", &Self::penMaterial_);
    type.Property("canvasMat", &Self::canvasMaterial_);

    type.Method("Drawing", &Self::Drawing).Defaults(none, false);
    type.Method("ClickDraw", &Self::ClickDraw).Defaults(none, none, 1.0f, none, none);
    // The wrappers leave out the optional target, so a call from a script means the painter's own
    // canvas.
    type.Method("ResetCanvas", [](Self& self) { self.ResetCanvas(); });
    type.Method("ClearCanvas", [](Self& self) { self.ClearCanvas(); });
    type.Method("ShowScribbleComplete", &Self::ShowScribbleComplete);
    type.Method("CreateMat", &Self::CreateMat).Defaults(1.0f, 0.0f);
    type.Method("Dispose", &Self::Dispose);
}

void RenderTexturePainter::SetSortingLayerName(std::string name) {
    // Kept even when there is no renderer yet, since `MakeQuad` applies it to the one it sets up.
    sortingLayerName_ = std::move(name);
    if (auto* renderer = GetGameObject().GetComponent<Renderer>()) renderer->sortingLayerName = sortingLayerName_;
}

void RenderTexturePainter::SetSortingOrder(int order) {
    sortingOrder_ = order;
    if (auto* renderer = GetGameObject().GetComponent<Renderer>()) renderer->sortingOrder = order;
}

void RenderTexturePainter::SetCanvasColor(const Color& color) {
    canvasColor_ = color;
    if (canvasMaterial_) canvasMaterial_->SetMainColor(color);
}

void RenderTexturePainter::SetCanvasAlpha(float alpha) {
    canvasColor_.a = alpha;
    // Goes to the separate alpha property; the alpha in the material's main colour stays as it
    // was.
    if (canvasMaterial_) canvasMaterial_->SetFloat(paint_property::alpha, alpha);
}

void RenderTexturePainter::SetSourceTexture(Texture* texture) {
    // `Init` calls this with the texture already stored, to pass it to the new material. A change
    // after `Init` neither resizes the canvas nor fills it again.
    source_ = texture;
    if (canvasMaterial_) canvasMaterial_->SetTexture(paint_property::sourceTex, texture);
}

void RenderTexturePainter::SetMaskTexture(Texture* texture) {
    mask_ = texture;
    if (canvasMaterial_) canvasMaterial_->SetTexture(paint_property::maskTex, texture);
}

void RenderTexturePainter::SetCanvasSize(int width, int height) {
    // Both sides are checked before anything changes, so 1 by 300 leaves the canvas and both
    // fields alone.
    if (width < smallestSide || height < smallestSide) return;
    if (canvas_) canvas_->Resize(width, height);
    width_ = width;
    height_ = height;
}

void RenderTexturePainter::Init() {
    if (inited_) return;
    // The source's size replaces any that was set earlier.
    if (useSourceTexSize && source_) {
        width_ = source_->Width();
        height_ = source_->Height();
    }
    // The canvas must come first, because its material refers to it, and the quad in turn takes
    // that material. The pen comes after the canvas material because making it can change the
    // alpha of `canvasColor_`, which the canvas material is created with. Priming draws into the
    // canvas, so it is last.
    canvas_ = Create<RenderTexture>(width_, height_);
    canvas_->filterMode = FilterMode::Trilinear;
    inited_ = true;
    MakeCanvasMaterial();
    MakeQuad();
    MakePenMaterial();
    PrimeCanvas();
}

void RenderTexturePainter::MakeCanvasMaterial() {
    using enum BlendMode;
    if (paintType == PaintType::Scribble) {
        // When scribbling, the canvas is only the coverage and the source is the picture, so each
        // has its own texture property. In the other styles the canvas is itself the main texture.
        canvasMaterial_ = CreateMat(scribbleShader, canvasColor_, SrcAlpha, OneMinusSrcAlpha, 1, canvasCutoff);
        canvasMaterial_->SetTexture(paint_property::renderTex, canvas_);
        SetSourceTexture(source_);
    } else {
        // White leaves the painted colours untinted, and replaces any canvas colour set before.
        if (DrawsLines()) canvasColor_ = Color::white;
        canvasMaterial_ = DrawsLines()
                              ? CreateMat(paintShader, canvasColor_, One, OneMinusSrcAlpha)
                              : CreateMat(paintShader, canvasColor_, SrcAlpha, OneMinusSrcAlpha, 1, canvasCutoff);
        canvasMaterial_->SetMainTexture(canvas_);
    }
    SetMaskTexture(mask_);
}

void RenderTexturePainter::MakeQuad() {
    // Components already on the object are reused, and `Dispose` removes those as well.
    GetGameObject().GetOrAddComponent<MeshFilter>().mesh = MakeCanvasQuad(CanvasSize());
    MeshRenderer& renderer = GetGameObject().GetOrAddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(canvasMaterial_);
    renderer.sortingLayerName = sortingLayerName_;
    renderer.sortingOrder = sortingOrder_;
}

void RenderTexturePainter::MakePenMaterial() {
    using enum BlendMode;
    // The eraser is tested first, so it overrides the style. These are only the starting values:
    // when the eraser is switched later, `SetUpPen` sets the blend again and the cutoff to 0.
    if (IsErase()) {
        canvasColor_.a = 1;
        penMaterial_ = CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, penCutoff);
    } else if (DrawsLines()) {
        // The alpha property is taken from the pen's colour once, here. Later strokes update only
        // the main colour.
        penMaterial_ = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, penColor.a);
    } else if (paintType == PaintType::None) {
        penMaterial_ = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, 1, penCutoff);
    } else {
        canvasColor_.a = 0;
        penMaterial_ = CreateMat(paintShader, penColor, SrcAlpha, One, 1, penCutoff);
    }
}

Ref<Material> RenderTexturePainter::CreateMat(Shader* shader, const Color& color, BlendMode source,
                                              BlendMode destination, float alpha, float cutoff) const {
    // `Dispose` destroys just the canvas and pen materials, so whoever calls this for another one
    // has to look after it.
    Ref<Material> material = Create<Material>(shader);
    paint_property::SetBlend(*material, source, destination);
    material->SetMainColor(color);
    material->SetFloat(paint_property::cutoff, cutoff);
    material->SetFloat(paint_property::alpha, alpha);
    material->SetFloat(paint_property::cullMode, static_cast<float>(cullMode));
    return material;
}

void RenderTexturePainter::Dispose() {
    inited_ = false;
    // Cleared before the release, so that `Drawing` finds no canvas from here on.
    if (const Ref<RenderTexture> canvas = std::exchange(canvas_, nullptr)) {
        // The texture must not stay the active target once it is released.
        if (RenderTexture::Active() == canvas) RenderTexture::SetActive(nullptr);
        canvas->Release();
    }
    // At once, or an `Init` in the same frame would take components that are about to go.
    DestroyImmediate(GetGameObject().GetComponent<MeshFilter>());
    DestroyImmediate(GetGameObject().GetComponent<MeshRenderer>());
    DestroyImmediate(canvasMaterial_);
    DestroyImmediate(penMaterial_);
}

void RenderTexturePainter::OnDestroy() {
    // With `isAutoDestroy` off, the canvas and materials outlive the component until someone calls
    // `Dispose`.
    if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::Drawing(PaintPosition position, Camera* camera, bool drawOutside) {
    if (!canvas_ || !penMaterial_) return;
    const Vector2 pixel = UvToPixel(UvAt(position, camera), CanvasSize());
    // Set for taps as well as for this stroke's bounds.
    tapArea_ = Rect::FromCorners({}, CanvasSize());
    Immediate immediate(*canvas_);
    StrokeTo(immediate, pixel, drawOutside ? std::nullopt : std::optional(tapArea_));
}

void RenderTexturePainter::ClickDraw(PaintPosition position, Camera* camera, Texture* shape, float penScale,
                                     Material* material, RenderTexture* target) {
    if (!target) target = canvas_;
    std::optional<Pen> pen = TapPen(shape, penScale, material);
    if (!target || !pen) return;
    const Vector2 uv = UvAt(position, camera), size = CanvasSize();
    // Judged by the area as it was before this tap; the line below widens it for the next one.
    if (!tapArea_.Contains(uv)) return;

    pen->bounds = tapArea_ = Rect::FromCorners({}, size);
    // A stamp has no vertex colours of its own, so the pen's colour has to be in the material.
    if (penMaterial_) penMaterial_->SetMainColor(penColor);
    Immediate immediate(*target);
    // Lays the canvas's pixels over the whole target, whatever its size, with y growing downwards.
    // With a canvas of 512 and a target of 1024, a stamp 64 wide covers 128 of the target's
    // pixels.
    immediate.SetPixelSpace(0, size.x, size.y, 0);
    pen->DrawStamp(immediate, UvToPixel(uv, size));
}

Vector2 RenderTexturePainter::UvAt(PaintPosition position, const Camera* camera) const {
    return LocalToUv(ScreenToLocal(position, camera, GetTransform()), CanvasSize());
}

}  // namespace vantro
