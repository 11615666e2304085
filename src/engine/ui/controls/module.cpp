/*
 * Adds the types of the input side to a registry in three groups: pointer events with the
 * raycaster, controls with the enums and colours they use, and scrolling with its lists.
 */
#include "engine/ui/controls/module.h"

#include "engine/reflect/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/scroll/recycling_list.h"

namespace vantro {

void RegisterUiControls(Registry& registry) {
    registry.Add<InputButton, PointerEventData, GraphicRaycaster>();
    registry.Add<Transition, ColorBlock, Selectable, Button, Toggle, Slider, TextField>();
    registry.Add<MovementType, ScrollView, ListDataSource, RecyclingList>();
}

}  // namespace vantro
