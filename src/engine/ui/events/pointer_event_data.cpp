/*
 * Registers the pointer record and its button enum with the type description, giving each
 * described field the name of its member.
 */
#include "engine/ui/events/pointer_event_data.h"

#include "engine/graphics/camera.h"

namespace vantro {

void Describe(Description<InputButton>& type) {
    using enum InputButton;
    type.Name("VantroEngine.InputButton").Enumerators({{"Left", Left}, {"Right", Right}, {"Middle", Middle}});
}

void PointerEventData::Describe(Description<PointerEventData>& type) {
    using Self = PointerEventData;
    type.Name("VantroEngine.PointerEventData");
    type.Constructor<>();
    // The list is kept by hand: a member is described only if it has a line here, and
    // useDragThreshold and pointerClick have none.
    type.Field("pointerId", &Self::pointerId);
    type.Field("button", &Self::button);
    type.Field("position", &Self::position);
    type.Field("delta", &Self::delta);
    type.Field("pressPosition", &Self::pressPosition);
    type.Field("scrollDelta", &Self::scrollDelta);
    type.Field("dragging", &Self::dragging);
    type.Field("pointerEnter", &Self::pointerEnter);
    type.Field("pointerPress", &Self::pointerPress);
    type.Field("pointerDrag", &Self::pointerDrag);
    type.Field("pressEventCamera", &Self::pressEventCamera);
}

}  // namespace vantro
