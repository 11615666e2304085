/*
 * Sizes or scales UI elements from the rectangle of another element or of a sprite. The two child
 * fitters share ChildFitter::Update, which notices a change and passes the new height to each
 * child's Fit. ResizeSelfByWidth works once, in Awake, while FillRectTransform and PageAdapter set
 * the size anew in every frame.
 */
#include "activities/widgets/fitting/rect_fitters.h"

#include <utility>

#include "core/util/transform_extension.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/graphic/image.h"

namespace vantro {

void ChildFitter::Update() {
    const Rect rect = GetRectTransform().GetRect();
    // Stores the new rectangle and compares the old one in a single step, so each change is
    // handled once.
    if (std::exchange(fitted_, rect) == rect) return;
    // Loops over a copy, which stays valid even if fitting a child alters the list.
    for (Transform* child : std::vector(GetTransform().Children())) {
        if (RectTransform* childRect = AsRect(child)) Fit(*childRect, rect.height);
    }
}

void ResizeChildrenByHeight::Describe(Description<ResizeChildrenByHeight>& type) {
    type.Name("ResizeChildrenByHeight").Base<UiBehaviour>().Native();
}

void ScaleChildrenByHeight::Describe(Description<ScaleChildrenByHeight>& type) {
    type.Name("ScaleChildrenByHeight").Base<UiBehaviour>().Native();
}

void ScaleChildrenByHeight::Fit(RectTransform& child, float height) const {
    // A height of 100 over a child of 50 gives a scale of 2. A child without height gives infinity
    // or NaN, which must not reach the transform.
    const float scale = height / child.GetRect().height;
    if (std::isfinite(scale)) child.SetLocalScale({scale, scale, 1});
}

void ResizeSelfByWidth::Describe(Description<ResizeSelfByWidth>& type) {
    type.Name("ResizeSelfByWidth").Base<UiBehaviour>().Native();
}

void ResizeSelfByWidth::Awake() {
    const Sprite* sprite = GetGameObject().RequireComponent<Image>().GetSprite();
    if (!sprite) return;
    const Rect picture = sprite->GetRect();
    // The width is kept: 200 wide with a 100 x 50 sprite becomes 100 high.
    SetHeight(GetRectTransform(), GetRectTransform().GetRect().width / picture.width * picture.height);
}

void FillRectTransform::Describe(Description<FillRectTransform>& type) {
    type.Name("FillRectTransform").Base<Component>().Native();
    type.Field("target", &FillRectTransform::target);
    type.Field("me", &FillRectTransform::me);
    type.Field("isFiltParent", &FillRectTransform::isFiltParent);
}

void FillRectTransform::Update() {
    if (!target || !me) return;
    me->SetAnchoredPosition({0, 0});
    me->SetSizeDelta(target->GetRect().Size());
}

void PageAdapter::Describe(Description<PageAdapter>& type) {
    type.Name("PageAdapter").Base<UiBehaviour>().Native();
}

void PageAdapter::LateUpdate() {
    const RectTransform* parent = AsRect(GetTransform().Parent());
    if (parent) GetRectTransform().SetSizeDelta(parent->GetRect().Size());
}

}  // namespace vantro
