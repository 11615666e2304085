// Components that size or scale UI elements after one another.
#pragma once

#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

// Fits its children to its height whenever its own rectangle has changed. A child added later waits for that.
class ChildFitter : public UiBehaviour {
protected:
    virtual void Fit(RectTransform& child, float height) const = 0;

    void Start() override { Update(); }
    void Update() override;

private:
    Rect fitted_;
};

// Makes each child a square.
class ResizeChildrenByHeight : public ChildFitter {
public:
    static void Describe(Description<ResizeChildrenByHeight>& type);

protected:
    void Fit(RectTransform& child, float height) const override { child.SetSizeDelta(Vector2(height)); }
};

// Scales each child, unless that has no height.
class ScaleChildrenByHeight : public ChildFitter {
public:
    static void Describe(Description<ScaleChildrenByHeight>& type);

protected:
    void Fit(RectTransform& child, float height) const override;
};

// On waking, takes the height that gives it the aspect of its image's sprite.
class ResizeSelfByWidth : public UiBehaviour {
public:
    static void Describe(Description<ResizeSelfByWidth>& type);

protected:
    void Awake() override;
};

// Keeps `me` on its anchors, and as large as `target`.
class FillRectTransform : public Component {
public:
    static void Describe(Description<FillRectTransform>& type);

    Ref<RectTransform> target;
    Ref<RectTransform> me;
    bool isFiltParent = false;  // Scenes may set it; it has no effect.

protected:
    void Update() override;
};

// Keeps its element as large as its parent.
class PageAdapter : public UiBehaviour {
public:
    static void Describe(Description<PageAdapter>& type);

protected:
    void LateUpdate() override;
};

}  // namespace vantro
