/*
 * Raises its event for a click only if the left button made it and the control can be used at that
 * moment.
 */
#include "engine/ui/controls/button.h"

namespace vantro {

void Button::Describe(Description<Button>& type) {
    type.Name("VantroEngine.Button").Base<Selectable>();
    type.Event("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) onClick.Raise();
}

}  // namespace vantro
