// Lets pointers hit the graphics of the canvas on its object, and of the nested canvases that are drawn as part of it.
// A canvas without one is only a picture.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace vantro {

class Camera;
class Canvas;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Camera> camera;  // Of its canvas; none for an overlay.
};

class GraphicRaycaster : public Component {
public:
    static void Describe(Description<GraphicRaycaster>& type);

    // The hits of `RaycastGraphics` that it covers.
    std::vector<RaycastResult> Raycast(Vector2 screenPosition) const;

    // The canvas that draws its graphics; null while its own is missing or disabled.
    Canvas* SortingCanvas() const;
    bool Covers(const RaycastResult& hit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The canvas's raycast targets at a screen point that no filter, mask or canvas group rules out, the topmost first.
std::vector<RaycastResult> RaycastGraphics(Canvas& canvas, Vector2 screenPosition);

}  // namespace vantro
