// Turns fingers and the mouse into the events of handlers.h. It is a service, made by the first `GraphicRaycaster`:
// a scene needs no object for it, and until then `FindService<EventSystem>()` is null.
#pragma once

#include <vector>

#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_tracker.h"

namespace vantro {

struct Finger;

class EventSystem {
public:
    EventSystem();

    // What all enabled raycasters hit at a screen point, the topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // As of this frame's events, for a finger's id or for the mouse. A finger still counts in the frame it goes up.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::mouseId) const;

private:
    friend class GraphicRaycaster;

    void Process();
    void ProcessFinger(const Finger& finger);
    void ProcessMouse();
    // The topmost hit there; it also notes that the pointer is over the UI.
    RaycastResult Locate(int pointerId, Vector2 screenPosition);
    PointerTracker* Find(int pointerId);
    void Remove(int pointerId);

    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::vector<PointerTracker> pointers_;
    std::vector<int> overUi_;
};

}  // namespace vantro
