// Turns fingers and the mouse into the events of handlers.h. It is a service, made by the first `GraphicRaycaster`:
// a scene needs no object for it, and until then `FindService<EventSystem>()` is null.
#pragma once

#include <deque>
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
    PointerTracker* Find(int pointerId);
    RaycastResult TopmostAt(Vector2 screenPosition) const;

    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::deque<PointerTracker> pointers_;
    std::vector<int> overUi_;
};

}  // namespace vantro
