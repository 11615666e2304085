/*
 * Changes one component of a vector by reading the current value, replacing that component and
 * writing the whole vector back. An empty argument, written {}, marks a component to keep, so the
 * position of the filled one decides which axis changes.
 */
#include "core/util/transform_extension.h"

#include "core/util/vectors.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {

// In world space, unlike SetLocalPosX: under an unscaled, unrotated parent at x = 10, a value of
// 12 here leaves a local x of 2.
void SetPosX(Transform& transform, float x) {
    SetWorldPosVals(transform, x);
}

void SetPosY(Transform& transform, float y) {
    SetWorldPosVals(transform, {}, y);
}

void SetPosZ(Transform& transform, float z) {
    SetWorldPosVals(transform, {}, {}, z);
}

void SetLocalPosX(Transform& transform, float x) {
    SetLocalPosVals(transform, x);
}

void SetLocalPosY(Transform& transform, float y) {
    SetLocalPosVals(transform, {}, y);
}

void SetLocalPosZ(Transform& transform, float z) {
    SetLocalPosVals(transform, {}, {}, z);
}

void SetLocalScaleX(Transform& transform, float x) {
    transform.SetLocalScale(SetV3xyz(transform.LocalScale(), x));
}

void SetLocalScaleY(Transform& transform, float y) {
    transform.SetLocalScale(SetV3xyz(transform.LocalScale(), {}, y));
}

void SetLocalScaleZ(Transform& transform, float z) {
    transform.SetLocalScale(SetV3xyz(transform.LocalScale(), {}, {}, z));
}

void SetAnchoredPosX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition(SetV2xy(rect.AnchoredPosition(), x));
}

void SetAnchoredPosY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition(SetV2xy(rect.AnchoredPosition(), {}, y));
}

// With the anchors 100 apart, a value of 20 makes the rectangle 120 wide; with both at one place,
// it makes it 20 wide.
void SetWidth(RectTransform& rect, float width) {
    rect.SetSizeDelta(SetV2xy(rect.SizeDelta(), width));
}

void SetHeight(RectTransform& rect, float height) {
    rect.SetSizeDelta(SetV2xy(rect.SizeDelta(), {}, height));
}

}  // namespace vantro
