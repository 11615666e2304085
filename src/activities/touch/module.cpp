/*
 * Adds the touch components to the registry, together with their enums and callback types.
 */
#include "activities/touch/module.h"

#include "activities/touch/event_trigger_listener.h"
#include "activities/touch/fenu_drag.h"
#include "activities/touch/sprite_drag.h"
#include "activities/touch/sprite_layer_input_manager.h"
#include "activities/touch/sprite_touch.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterTouch(Registry& registry) {
    // `Draggable` is added once for both drags, since `FenuDrag` also names it as its base.
    registry.Add<Draggable, SpriteDrag, SpriteDrag::DragValidCheck, DragBackEffect, TriggerType>();
    registry.Add<FenuDrag, FenuDrag::DragValidCheck, FenuDragBackEffect, FenuTriggerType>();
    registry.Add<SpriteLayerInputManager, SpriteLayerInputManager::TouchEvent, SpriteTouch>();
    registry.Add<EventTriggerListener, EventTriggerListener::VoidDelegate1>();
}

}  // namespace vantro
