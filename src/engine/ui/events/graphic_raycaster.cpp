/*
 * Finds the graphics under a screen point canvas by canvas, and lets through those that lie
 * beneath a raycaster in the hierarchy. Enabled raycasters enter themselves in the event system's
 * list, by which its RaycastAll filters the hits; Raycast answers for a single raycaster instead.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic/graphic.h"

namespace vantro {

void GraphicRaycaster::Describe(Description<GraphicRaycaster>& type) {
    type.Name("VantroEngine.GraphicRaycaster").Base<Component>();
}

Canvas* GraphicRaycaster::SortingCanvas() const {
    auto* canvas = GetGameObject().GetComponent<Canvas>();
    // With null here Raycast finds nothing, and in RaycastAll the raycaster matches no canvas, so
    // it lets no hit through.
    return canvas && canvas->IsActiveAndEnabled() ? &canvas->SortingCanvas() : nullptr;
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPosition) const {
    Canvas* canvas = SortingCanvas();
    if (!canvas) return {};
    std::vector<RaycastResult> hits = RaycastGraphics(*canvas, screenPosition);
    std::erase_if(hits, [this](const RaycastResult& hit) { return !Covers(hit); });
    return hits;
}

bool GraphicRaycaster::Covers(const RaycastResult& hit) const {
    return hit.gameObject->GetTransform().IsChildOf(GetTransform());
}

void GraphicRaycaster::OnEnable() {
    Service<EventSystem>().raycasters_.emplace_back(this);
}

void GraphicRaycaster::OnDisable() {
    std::erase(Service<EventSystem>().raycasters_, this);
}

std::vector<RaycastResult> RaycastGraphics(Canvas& canvas, Vector2 screenPosition) {
    Camera* camera = canvas.EventCamera();
    std::vector<RaycastResult> hits;
    for (Graphic* graphic : canvas.GraphicsInDrawOrder()) {
        if (graphic->Raycast(screenPosition, camera)) hits.push_back({&graphic->GetGameObject(), camera});
    }
    // Draw order puts later graphics over earlier ones, so the reverse has the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace vantro
