// Follows one pointer over the UI, and sends the events that its moves, its press and its release mean. Everything is
// held by handle, so any element may be destroyed or deactivated at any point, also by its own handler.
#pragma once

#include <vector>

#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/handlers.h"

namespace vantro {

class PointerTracker {
public:
    int Id() const { return event_.pointerId; }
    void SetId(int pointerId) { event_.pointerId = pointerId; }

    // The first call of each frame; `hit` is the topmost element there.
    void MoveTo(Vector2 position, Vector2 delta, const RaycastResult& hit);

    void Press();
    void Drag();
    void Release();
    void Cancel();  // A release without click or drop.
    void Scroll(Vector2 notches);
    void Leave();

private:
    void Hover(GameObject* element);
    void EndPress();

    PointerEventData event_;
    Ref<Camera> camera_;                    // Of the element under the pointer.
    std::vector<Ref<GameObject>> hovered_;  // That element and its ancestors.
};

}  // namespace vantro
