/*
 * Follows a finger over a surface and turns each position into a texture coordinate, then a pixel,
 * where the shared base code draws. With colliders, the coordinate comes from a ray hit; without
 * them, from the object's own space. `Drawing` works only after `Init` has got past its material
 * check, while `ClickDraw` needs just a target and a pen. The two share `tapArea_`: a stroke
 * changes which later taps are accepted.
 */
#include "activities/painting/painter.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/graphic/raw_image.h"

namespace vantro {

void Describe(Description<Painter::PaintType>& type) {
    using enum Painter::PaintType;
    type.Name("Painter.PaintType");
    type.Enumerators({{"Scribble", Scribble},
                      {"ScribbleOverlay", ScribbleOverlay},
                      {"DrawLine", DrawLine},
                      {"DrawColorfulLine", DrawColorfulLine},
                      {"None", None}});
}

void Painter::Describe(Description<Painter>& type) {
    const Value none;
    type.Name("Painter").Base<MaterialPainter>();
    type.Field("paintType", &Painter::paintType);
    type.Field("penColor", &Painter::penColor);
    type.Field("m_isFenu", &Painter::isFenu).Native();
    type.Field("m_colliders", &Painter::colliders).Native();
    type.Property("renderTexWidth", &Painter::renderTexWidth);
    type.Property("renderTexHeight", &Painter::renderTexHeight);
    type.Method("Drawing", &Painter::Drawing).Defaults(false, false);
    // A member pointer carries no default arguments, so the header's are repeated here. They
    // belong to the last parameters in order and must change along with the declaration.
    type.Method("ClickDraw", &Painter::ClickDraw).Defaults(none, none, 1.0f, none, none, false);
    type.Method("ShowScribbleComplete", &Painter::ShowScribbleComplete);
}

void Painter::Init() {
    // Without materials `inited_` stays false, so a later call can try again.
    if (inited_ || !HasMaterials()) return;
    inited_ = true;
    // Read before the canvas is primed, because the fill takes its colour from `canvasColor_`.
    if (canvasMaterial_->HasProperty(mainColorProperty)) canvasColor_ = canvasMaterial_->MainColor();

    if (paintType == PaintType::ScribbleOverlay) {
        if (!overlayMaterial_) return LogError("canvasMat2 is Null.");
        SetUpWithOverlay();
    } else {
        paintType == PaintType::Scribble ? SetUpAsMask() : SetUpAsPicture();
    }
    if (isFenu) GetGameObject().RequireComponent<RawImage>().SetTexture(canvas_);
    PrimeCanvas();
}

void Painter::Drawing(PaintPosition position, Camera* camera, RenderTexture* target, bool drawOutside, bool posIsUV) {
    if (!inited_ || !penMaterial_) return;
    if (!target) throw Error("There is no render texture to draw into");
    const std::optional<Vector2> uv = UvAt(position, camera, posIsUV, CanvasSize());
    // If the ray hit some other collider, the stroke is still open, and the next good position is
    // joined to the last one.
    if (!uv) return;

    tapArea_ = Rect::FromCorners({}, CanvasSize());
    Immediate immediate(*target);
    StrokeTo(immediate, UvToPixel(*uv, CanvasSize()), drawOutside ? std::nullopt : std::optional(tapArea_));
}

void Painter::ClickDraw(PaintPosition position, Camera* camera, Texture* shape, float penScale, Material* material,
                        RenderTexture* target, bool posIsUV) {
    if (!target) target = canvas_;
    const std::optional<Pen> pen = TapPen(shape, penScale, material);
    if (!target || !pen) return;
    // Measured against the target, which may differ in size from the painter's canvas.
    const std::optional<Vector2> uv = UvAt(position, camera, posIsUV, SizeOf(*target));
    if (!uv || !tapArea_.Contains(*uv)) return;

    if (penMaterial_) penMaterial_->SetMainColor(penColor);
    Immediate immediate(*target);
    pen->DrawStamp(immediate, UvToPixel(*uv, SizeOf(*target)));
}

std::optional<Vector2> Painter::UvAt(PaintPosition position, const Camera* camera, bool isLocal, Vector2 size) {
    if (!colliders.empty()) return UvOnColliders(position, camera);
    const Vector2 local = isLocal ? Vector2(position.point) : ScreenToLocal(position, camera, GetTransform());
    // Colliders come before this, so with any set, `isLocal` and `isFenu` have no effect.
    if (!isFenu) return LocalToUv(local, size);
    // With the pivot at (0.5, 0.5) and a canvas of 200 by 100, the local point (50, -25) gives
    // (0.75, 0.25).
    return GetGameObject().RequireComponent<RectTransform>().Pivot() + local / CanvasSize();
}

std::optional<Vector2> Painter::UvOnColliders(PaintPosition position, const Camera* camera) {
    const std::optional<RaycastHit> hit = RaycastFromScreen(position, camera);
    if (!hit) EndDraw();
    const auto wasHit = [&](const Collider* collider) { return collider == hit->collider; };
    return hit && std::ranges::any_of(colliders, wasHit) ? std::optional(hit->textureCoord) : std::nullopt;
}

}  // namespace vantro
