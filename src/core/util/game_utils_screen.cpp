/*
 * Binds the helpers for screen positions, painting on textures and simulated pointer events to the
 * script type `GameUtils`. The functions are bound directly, but for one lambda that gives a
 * second signature to `SetPixelArea`.
 */
#include "core/util/game_utils.h"
#include "core/util/pixel_area.h"
#include "core/util/pointer_triggers.h"
#include "core/util/screen_helpers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture2d.h"
#include "engine/reflect/describe.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {

void GameUtils::DescribeScreen(Description<GameUtils>& type) {
    type.StaticMethod("ScreenDeltaToWorld", &ScreenDeltaToWorld);
    type.StaticMethod("PositionRectTransform", &PositionRectTransform);
    type.StaticMethod("InchesToScreenPoints", &InchesToScreenPoints);
    type.StaticMethod("IsWorldVectorInScreen", &IsWorldVectorInScreen);
    type.StaticMethod("IsWorldVectorOverGUI", &IsWorldVectorOverGUI);
    type.StaticMethod("SetPixelArea", &SetPixelArea);
    // The same script name with x and y as separate numbers. It packs them into a vector and calls
    // the C++ function, so both forms clip and apply alike.
    type.StaticMethod("SetPixelArea", [](Texture2D& texture, float x, float y, const Color& color, int size) {
        SetPixelArea(texture, {x, y}, color, size);
    });
    type.StaticMethod("TriggerPointerEnterDownUpEvents", &TriggerPointerEnterDownUpEvents);
    type.StaticMethod("TriggerPointerDownEvent", &TriggerPointerDownEvent);
    type.StaticMethod("TriggerPointerUpEvent", &TriggerPointerUpEvent);
}

}  // namespace vantro
