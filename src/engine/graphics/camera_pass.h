// One rendering by one camera: choose what it sees, sort, draw, and tell the listeners along the way.
#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/rendering.h"

namespace vantro {

class CameraPass {
public:
    explicit CameraPass(Camera& camera);

    void Run();

private:
    void Tell(void (RenderListener::*callback)());
    void Cull();
    void AnnounceVisible();
    void DrawScene(RenderTexture& target);
    void DrawThrough(const std::vector<RenderListener*>& effects, RenderTexture& target);
    void Clear(RenderTexture& target, const PixelRect& viewport) const;
    std::vector<DrawItem> SortedItems();
    std::vector<RenderListener*> ImageEffects() const;

    Camera& camera_;
    Rendering& rendering_;
    std::vector<Renderer*> visible_;
};

}  // namespace vantro
