/*
 * Keeps `rect_` in step with the anchors, pivot and size behind it. Most setters end in `Change`,
 * which stores a new finite value and calls `Resolve`. That works the rectangle out from the
 * parent's and, if it came out different, resolves the child rectangles, then tells the object's
 * own UI behaviours, then the parent's.
 */
#include "engine/ui/rect/rect_transform.h"

#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

void RectTransform::Describe(Description<RectTransform>& type) {
    using Self = RectTransform;
    type.Name("VantroEngine.RectTransform").Base<Transform>();
    type.Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin).Stored();
    type.Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax).Stored();
    type.Property("pivot", &Self::Pivot, &Self::SetPivot).Stored();
    type.Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta).Stored();
    type.Property("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition).Stored();
    // Worked out from the stored values above, so these are not stored themselves.
    type.Property("offsetMin", &Self::OffsetMin, &Self::SetOffsetMin);
    type.Property("offsetMax", &Self::OffsetMax, &Self::SetOffsetMax);
    type.Property("rect", [](Self& self) { return self.GetRect(); });
}

void RectTransform::AnchorAt(Vector2 anchor) {
    if (anchorMin_ == anchor && anchorMax_ == anchor) return;
    anchorMin_ = anchorMax_ = anchor;
    // With both anchors on one point their span is 0, so `sizeDelta_` alone is the size. `rect_`
    // still holds the old size here; after `Resolve` it would be too late to read it.
    sizeDelta_ = rect_.Size();
    Resolve();
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
    Vector2 delta = sizeDelta_;
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100, so a size of 150 needs a delta of
    // 50.
    delta[axis] = size - (ParentRect().Size() * (anchorMax_ - anchorMin_))[axis];
    SetSizeDelta(delta);
}

Bounds RectTransform::BoundsIn(const Transform& other) const {
    // A `sizeDelta_` below minus the span gives a negative size, but half extents must not be
    // negative.
    const Bounds own{{rect_.Center(), 0}, {glm::abs(rect_.Size()) * 0.5f, 0}};
    return own.Transformed(other.WorldToLocal() * LocalToWorld());
}

Vector3 RectTransform::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition_, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    // The base keeps z, which `LocalPosition` reads back; x and y live in `anchoredPosition_`.
    Transform::SetLocalPosition(position);
    SetAnchoredPosition(Vector2(position) - AnchorPoint());
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
    // One such number would spread through every layout above and below, and never equal itself again.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) return;
    if (std::exchange(setting, value) != value) Resolve();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Needs the new `sizeDelta_`, so the size is set first. Offsets 10 and 110 with a pivot of 0.5
    // give size 100 and position 60.
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = AsRect(Parent());
    return parent ? parent->rect_ : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Resolve() {
    // Ahead of the early return, because a new anchored position moves the element while its
    // rectangle stays equal.
    MarkMoved();
    const Vector2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    if (std::exchange(rect_, rect) == rect) return;

    // Copied, since callbacks further down may change the list of children during the loop.
    for (Transform* child : std::vector(Children())) {
        if (RectTransform* childRect = AsRect(child)) childRect->Resolve();
    }
    GetGameObject().Notify<UiBehaviour>([](UiBehaviour& behaviour) { behaviour.OnRectChanged(); });
    TellParent();
}

void RectTransform::TellParent() const {
    if (!Parent()) return;
    Parent()->GetGameObject().Notify<UiBehaviour>([](UiBehaviour& behaviour) { behaviour.OnChildRectChanged(); });
}

}  // namespace vantro
