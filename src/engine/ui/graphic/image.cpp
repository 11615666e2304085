/*
 * Builds the mesh of a sprite in one of three ways: a single quad, a grid of up to nine slices, or
 * either of these cut down to a fill amount. Every measure starts from the sprite in effect, which
 * is the override if there is one, and sprite pixels become UI units through PixelsPerUnit.
 * OnPopulateMesh picks the way and the area, and the fill is cut last, from finished triangles, so
 * positions and texture coordinates need no separate fill case.
 */
#include "engine/ui/graphic/image.h"

#include "engine/graphics/sprite.h"

namespace vantro {
namespace {

// The four lines that cut a span into its two borders and its middle, as x and y together.
std::array<Vector2, 4> SliceLines(const Rect& area, Vector2 lowBorder, Vector2 highBorder) {
    // A span from 0 to 100 with borders of 10 and 20 gives lines at 0, 10, 80 and 100.
    return {area.Min(), area.Min() + lowBorder, area.Max() - highBorder, area.Max()};
}

// Keeps the share `amount` of a clockwise turn that starts at the top.
void CutToSector(UiMesh& mesh, Vector2 center, float amount) {
    // Each cut keeps the side that its direction points to. One cut cannot leave more than half a
    // turn, so the right and left halves are cut apart. At 0.75 the right half stays whole, and
    // the left half is cut with (0, -1), which keeps its lower quarter.
    const float angle = 2 * pi * amount;
    const Vector2 beforeEnd(-std::cos(angle), std::sin(angle));
    // Copied before the first cut, which removes the left half from the mesh.
    UiMesh secondHalf = amount > 0.5f ? mesh : UiMesh();
    mesh.CutAlong(center, {1, 0});
    secondHalf.CutAlong(center, {-1, 0});
    (amount > 0.5f ? secondHalf : mesh).CutAlong(center, beforeEnd);
    mesh.Append(secondHalf);
}

}  // namespace

void Describe(Description<ImageType>& type) {
    using enum ImageType;
    type.Name("VantroEngine.ImageType").Enumerators({{"Simple", Simple}, {"Sliced", Sliced}, {"Filled", Filled}});
}

void Describe(Description<FillMethod>& type) {
    using enum FillMethod;
    type.Name("VantroEngine.FillMethod")
        .Enumerators({{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial360", Radial360}});
}

void Image::Describe(Description<Image>& type) {
    type.Name("VantroEngine.Image").Base<Graphic>();
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite).Stored();
    type.Property("overrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite);
    type.Property("imageType", &Image::GetImageType, &Image::SetImageType).Stored();
    type.Property("preserveAspect", &Image::PreservesAspect, &Image::SetPreserveAspect).Stored();
    type.Property("borderScale", &Image::BorderScale, &Image::SetBorderScale).Stored();
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount).Stored();
    type.Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod).Stored();
}

Sprite* Image::GetSprite() const {
    return sprite_;
}

Sprite* Image::OverrideSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
}

float Image::PixelsPerUnit() const {
    const Sprite* sprite = OverrideSprite();
    // A sprite of 200 pixels per world unit gives 2, so 64 of its pixels span 32 UI units. A
    // missing sprite or a value of 0 or less gives 1, which keeps the divisions by this result
    // valid.
    return sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit / Sprite::defaultPixelsPerUnit : 1;
}

Texture* Image::MainTexture() const {
    return OverrideSprite() ? OverrideSprite()->texture.Get() : nullptr;
}

void Image::SetNativeSize() {
    if (OverrideSprite()) SetFixedSize(NativeSize());
}

float Image::PreferredSize(int axis) const {
    // A sliced image is a backdrop, which fits any size.
    return type_ == ImageType::Sliced ? 0 : NativeSize()[axis];
}

void Image::OnPopulateMesh(UiMesh& mesh) {
    const Sprite* sprite = OverrideSprite();
    const bool isBar = type_ == ImageType::Filled && fillMethod_ != FillMethod::Radial360;
    // A radial fill is never sliced, even when its sprite has a border.
    const bool sliced = sprite && sprite->border != Vector4(0) && (type_ == ImageType::Sliced || isBar);
    const Rect area = sliced ? GetRectTransform().GetRect() : DrawnRect();
    if (sliced) {
        AddSlices(mesh, *sprite);
    } else {
        mesh.AddQuad(area, ToColor32(GetColor()), sprite ? sprite->UvRect() : Rect{0, 0, 1, 1});
    }
    // The cut needs the area that was really drawn, which is smaller than the rectangle when the
    // aspect is preserved.
    if (type_ == ImageType::Filled && fillAmount_ < 1) CutToFill(mesh, area);
}

Vector2 Image::NativeSize() const {
    return OverrideSprite() ? OverrideSprite()->GetRect().Size() / PixelsPerUnit() : Vector2(0);
}

Rect Image::DrawnRect() const {
    const RectTransform& rect = GetRectTransform();
    const Vector2 native = NativeSize();
    // A native size of 0, as without a sprite, has no aspect and would divide by zero below.
    if (!preserveAspect_ || native.x <= 0 || native.y <= 0) return rect.GetRect();
    const Vector2 room = rect.GetRect().Size() / native;
    // The tighter axis decides. A 100 by 50 sprite in a 200 by 200 rectangle has room for 2 and 4
    // times, so it is drawn at 200 by 100, placed about the pivot.
    const Vector2 size = native * std::min(room.x, room.y);
    return Rect::FromCorners(-size * rect.Pivot(), size * (1.0f - rect.Pivot()));
}

void Image::AddSlices(UiMesh& mesh, const Sprite& sprite) const {
    const Rect& area = GetRectTransform().GetRect();
    const Vector2 low(sprite.border.x, sprite.border.y);
    const Vector2 high(sprite.border.z, sprite.border.w);
    float unitsPerPixel = borderScale_ / PixelsPerUnit();
    for (int axis = 0; axis < 2; ++axis) {
        // One scale serves both axes, so corners keep their proportions. Borders of 20 and 20
        // pixels in a width of 30 limit it to 0.75: each is drawn 15 wide and the middle column
        // vanishes.
        if ((low + high)[axis] > 0) unitsPerPixel = std::min(unitsPerPixel, area.Size()[axis] / (low + high)[axis]);
    }
    const Vector2 uvPerPixel = sprite.UvRect().Size() / sprite.GetRect().Size();
    const auto at = SliceLines(area, low * unitsPerPixel, high * unitsPerPixel);
    const auto uv = SliceLines(sprite.UvRect(), low * uvPerPixel, high * uvPerPixel);

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            // Columns or rows without extent, from a missing border or a squeezed middle, add no
            // quads.
            if (cell(at).width > 0 && cell(at).height > 0) mesh.AddQuad(cell(at), ToColor32(GetColor()), cell(uv));
        }
    }
}

void Image::CutToFill(UiMesh& mesh, const Rect& area) const {
    if (fillAmount_ <= 0) return mesh.Clear();
    if (fillMethod_ == FillMethod::Radial360) return CutToSector(mesh, area.Center(), fillAmount_);
    const Vector2 forward = fillMethod_ == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
    // At 0.25 of a width of 200 the line lies 50 left of the centre, and the part before it, 50
    // wide, is kept.
    mesh.CutAlong(area.Center() + forward * area.Size() * (fillAmount_ - 0.5f), -forward);
}

void Image::ShowSprite(Ref<Sprite>& slot, Sprite* sprite) {
    if (slot.Identity() == Ref<Sprite>(sprite).Identity()) return;
    slot = sprite;
    // Another sprite can change the preferred size, the slices and the texture, so layout, mesh
    // and material are all marked.
    SetAllDirty();
}

}  // namespace vantro
