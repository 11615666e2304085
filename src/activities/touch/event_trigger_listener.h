// Passes the pointer events of a UI element on to whoever listens, each with the element's object.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/events/handlers.h"

namespace vantro {

// The handlers raise their events directly, so listeners run inside the dispatch of the pointer
// event and share one `PointerEventData`: what one of them changes in it, the next one sees.
class EventTriggerListener : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public PointerUpHandler,
                             public DragHandler {
public:
    // Holds no data; it gives the registry a type to describe under the callback's name.
    struct VoidDelegate1 {
        static void Describe(Description<VoidDelegate1>& type);
    };

    using PointerEvent = Event<GameObject&, PointerEventData&>;

    static void Describe(Description<EventTriggerListener>& type);

    // Adds one if the object has none.
    static EventTriggerListener& Get(GameObject& object) { return object.GetOrAddComponent<EventTriggerListener>(); }

    PointerEvent onClick;
    PointerEvent onDown;
    PointerEvent onEnter;
    PointerEvent onExit;
    PointerEvent onUp;
    // Comes from `OnDrag`, so it may be raised many times between one `onDown` and its `onUp`.
    PointerEvent onDragging;

    // The object passed is the one that holds this component, not one read from the event data.
    void OnPointerClick(PointerEventData& event) override { onClick.Raise(GetGameObject(), event); }
    void OnPointerDown(PointerEventData& event) override { onDown.Raise(GetGameObject(), event); }
    void OnPointerEnter(PointerEventData& event) override { onEnter.Raise(GetGameObject(), event); }
    void OnPointerExit(PointerEventData& event) override { onExit.Raise(GetGameObject(), event); }
    void OnPointerUp(PointerEventData& event) override { onUp.Raise(GetGameObject(), event); }
    void OnDrag(PointerEventData& event) override { onDragging.Raise(GetGameObject(), event); }
};

}  // namespace vantro
