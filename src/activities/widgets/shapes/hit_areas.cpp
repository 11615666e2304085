/*
 * Separates where a graphic can be hit from what it draws: by an empty mesh, by a picture scaled
 * down inside its rectangle, or by a collider that has the last word on a hit.
 */
#include "activities/widgets/shapes/hit_areas.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {

void Empty4Raycast::Describe(Description<Empty4Raycast>& type) {
    type.Name("Empty4Raycast").Base<Graphic>();
}

void Image4Transparent::Describe(Description<Image4Transparent>& type) {
    type.Name("Image4Transparent").Base<Graphic>().Native();
}

void ExtendImage::Describe(Description<ExtendImage>& type) {
    type.Name("ExtendImage").Base<Image>();
    type.Property("extend", &ExtendImage::Extend, &ExtendImage::SetExtend).Stored();
}

void ExtendImage::SetNativeSize() {
    if (!OverrideSprite()) return;
    Image::SetNativeSize();
    // `OnPopulateMesh` takes the margin off again: a sprite 100 wide with a margin of 20 gets a
    // rectangle of 120, in which the picture is scaled by 100 / 120.
    SetFixedSize(GetRectTransform().SizeDelta() + extend_);
    SetAllDirty();
}

void ExtendImage::OnPopulateMesh(UiMesh& mesh) {
    Image::OnPopulateMesh(mesh);
    const Vector2 size = GetRectTransform().GetRect().Size();
    const bool fits = extend_.x <= size.x && extend_.y <= size.y;
    if (!fits || size.x == 0 || size.y == 0) return;
    // Positions are relative to the pivot, so the picture shrinks towards that, which need not be
    // the middle.
    for (UiVertex& vertex : mesh.vertices) vertex.position *= Vector3((size - extend_) / size, 1);
}

void UIPolygon::Describe(Description<UIPolygon>& type) {
    type.Name("UIPolygon").Base<Image>();
    type.Property("polygon", &UIPolygon::Polygon);
    type.Method("IsRaycastLocationValid", &UIPolygon::IsRaycastLocationValid);
}

bool UIPolygon::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    const PolygonCollider2D* polygon = Polygon();
    if (!raycastTarget || !polygon || !polygon->IsEnabled()) return false;
    const bool onOverlay = GetCanvas() && !GetCanvas()->EventCamera();
    if (!eventCamera && !onOverlay) eventCamera = Camera::Main();
    const std::optional<Vector3> point = ScreenPointToWorldPoint(GetRectTransform(), screenPoint, eventCamera);
    // The collider is tested in world space, with depth dropped. A screen point that yields no
    // world point is a miss.
    return point && polygon->OverlapPoint(Vector2(*point));
}

}  // namespace vantro
