// Setters for one component of a position, a scale or a size; the others keep their values.
#pragma once

namespace vantro {

class RectTransform;
class Transform;

void SetPosX(Transform& transform, float x);
void SetPosY(Transform& transform, float y);
void SetPosZ(Transform& transform, float z);

void SetLocalPosX(Transform& transform, float x);
void SetLocalPosY(Transform& transform, float y);
void SetLocalPosZ(Transform& transform, float z);

void SetLocalScaleX(Transform& transform, float x);
void SetLocalScaleY(Transform& transform, float y);
void SetLocalScaleZ(Transform& transform, float z);

void SetAnchoredPosX(RectTransform& rect, float x);
void SetAnchoredPosY(RectTransform& rect, float y);

// Of the size delta: between anchors that are apart, what is added to their span.
void SetWidth(RectTransform& rect, float width);
void SetHeight(RectTransform& rect, float height);

}  // namespace vantro
