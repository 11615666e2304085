// Draws the frame: every enabled camera in order of depth, then the overlays. It knows the enabled cameras, renderers
// and lights, which enlist themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/draw_item.h"

namespace vantro {

class Light;
class Renderer;
class RenderListener;

// Totals since the engine started; a benchmark takes differences.
struct DrawCounters {
    int64_t drawCalls = 0;
    int64_t triangles = 0;
    int64_t meshUploads = 0;
    int64_t textureUploads = 0;
};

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
