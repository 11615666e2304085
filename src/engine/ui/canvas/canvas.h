// The surface that the UI below it is drawn on, parents before children and siblings in order.
//
// A root canvas covers the screen and drives its own rectangle. An overlay is drawn after all cameras, and its world
// units are pixels from the bottom left; a camera canvas stands in front of its camera and is sorted with the sprites.
// A nested canvas is drawn as part of its parent's, unless it overrides sorting.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sorting_layers.h"
#include "engine/ui/canvas/canvas_batches.h"
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

class Camera;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
void Describe(Description<RenderMode>& type);

class Canvas : public UiBehaviour {
public:
    static void Describe(Description<Canvas>& type);

    // The nearest canvas on the object or above it, enabled or not.
    static Canvas* Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

    // Only a root's count. Without a camera it is an overlay, whatever the mode.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    // The layer and order count for a root, and for a nested canvas that overrides sorting.
    bool overrideSorting = false;
    std::string sortingLayerName = SortingLayers::defaultName;
    int sortingOrder = 0;

    Canvas& RootCanvas();
    bool IsRootCanvas() const { return Parent() == nullptr; }
    // Itself if it is a root or overrides sorting, else the canvas that it is drawn as part of.
    Canvas& SortingCanvas();
    // It and every canvas above it are enabled.
    bool IsShown() const;
    // Whether a child is drawn with its parent: it is active, and has no canvas that is disabled or sorts itself.
    static bool IsDrawnWithParent(const GameObject& child);
    // Whether all that `SortingCanvas()` draws lies behind all that the other's draws.
    bool DrawsBefore(Canvas& other);

    // Screen pixels for each UI unit. A `CanvasScaler` on the root sets it.
    float ScaleFactor() { return RootCanvas().scaleFactor_; }
    // The size in pixels of what it covers: the screen, or its camera's part of it.
    Vector2 PixelSize();
    // What turns screen points into its world; null for an overlay.
    Camera* EventCamera();

    // The enabled graphics below it, back to front, without those of canvases that are disabled or sort themselves.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Makes a root's rectangle cover the screen. The rebuild cycle does so every frame.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasDrawing;

    Canvas* Parent() const;
    void PlaceBefore(const Camera& camera);

    float scaleFactor_ = 1;
    CanvasBatches batches_;
};

}  // namespace vantro
