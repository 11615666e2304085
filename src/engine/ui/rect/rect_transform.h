// The transform of a UI element: a rectangle placed by anchors within its parent's rectangle.
//
// Anchors are fractions of the parent, from its bottom left. `SizeDelta` is the size beyond the anchors' span, and
// `AnchoredPosition` the pivot's offset from its own share of that span.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/transform.h"

namespace vantro {

class RectTransform : public Transform {
public:
    static void Describe(Description<RectTransform>& type);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    // Puts both anchors there, and keeps its size.
    void AnchorAt(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { Change(sizeDelta_, size); }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }

    // The bottom left corner from `AnchorMin`, and the top right one from `AnchorMax`. Setting one leaves the other.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    // In its own space, whose origin is the pivot.
    const Rect& GetRect() const { return rect_; }
    // Makes the rectangle this long on `axis` (0 for x, 1 for y), whatever the anchors.
    void SetSizeOnAxis(int axis, float size);

    // The box around its rectangle in the space of `other`.
    Bounds BoundsIn(const Transform& other) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

protected:
    void OnReparented() override { Resolve(); }
    void OnEnable() override { TellParent(); }
    void OnDisable() override { TellParent(); }

private:
    void Change(Vector2& setting, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    void Resolve();
    void TellParent() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100};
    Vector2 anchoredPosition_{0};
    Rect rect_{-50, -50, 100, 100};
};

// Null for a plain transform, and for null.
inline RectTransform* AsRect(Transform* transform) {
    return dynamic_cast<RectTransform*>(transform);
}

}  // namespace vantro
