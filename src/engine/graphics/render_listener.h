// For a component that wants to hear of drawing. Only enabled components do.
#pragma once

namespace vantro {

class RenderTexture;

class RenderListener {
public:
    RenderListener();
    RenderListener(const RenderListener&) = delete;
    RenderListener& operator=(const RenderListener&) = delete;
    virtual ~RenderListener();

    // Beside a renderer: when the first camera comes to see it, when none does any more, and before each one draws it.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnWillRenderObject() {}

    // Anywhere: after each camera has drawn the scene.
    virtual void OnRenderObject() {}

    // Beside a camera, in this order.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    // `source` holds the camera's picture, and the listener must fill `destination`. That costs a pass over the whole
    // picture, so it is called only while `ProcessesImage` is true.
    virtual void OnRenderImage(RenderTexture& /*source*/, RenderTexture& /*destination*/) {}
    virtual bool ProcessesImage() { return false; }
};

}  // namespace vantro
