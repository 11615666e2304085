// Draws the frame: every enabled camera in order of depth, then the overlays. It knows the enabled cameras, renderers
// and lights, which enlist themselves.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/draw_counters.h"
#include "engine/graphics/draw_item.h"
#include "engine/reflect/object.h"

namespace vantro {

class Light;
class Renderer;
class RenderListener;

class Rendering {
public:
    Rendering();

    static void Describe(Description<Rendering>& type);

    Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    // A source that ends before the engine does must be removed.
    void AddSource(DrawSource& source) { sources_.push_back(&source); }
    void RemoveSource(DrawSource& source) { std::erase(sources_, &source); }

    // The enabled ones, in the order enabled.
    const std::vector<Camera*>& Cameras() const { return cameras_; }

private:
    friend class Camera;
    friend class CameraPass;
    friend class Light;
    friend class Renderer;
    friend class RenderListener;

    void DrawFrame();
    void DrawOverlays();
    void ReportVisibility();

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<RenderListener*> listeners_;
    std::vector<DrawSource*> sources_;
};

}  // namespace vantro
