// Lets pointers hit the graphics of the canvas on its object. A canvas without one is only a picture.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace vantro {

class Camera;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Camera> camera;  // Of its canvas; none for an overlay.
};

class GraphicRaycaster : public Component {
public:
    static void Describe(Description<GraphicRaycaster>& type);

    // The raycast targets at a screen point that no filter, mask or canvas group rules out, the topmost first.
    std::vector<RaycastResult> Raycast(Vector2 screenPosition) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantro
