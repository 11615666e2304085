/*
 * Gives scripts the pressure of a finger, read from the input service at each call. `Update` sets
 * the maximum once, in the first frame that has a finger down.
 */
#include "core/util/custom_touch.h"

#include "engine/input/input.h"
#include "engine/reflect/describe.h"

namespace vantro {

void CustomTouch::Describe(Description<CustomTouch>& type) {
    type.Name("CustomTouch").Base<Component>();
    type.Field("maximumPossiblePressure", &CustomTouch::maximumPossiblePressure);
    type.Method("GetTouchPressureByPonitId", &CustomTouch::GetTouchPressureByPonitId);
    // Scripts may call it, but no device is made to vibrate.
    type.Method("Vibrate", [](CustomTouch&, float /*power*/) {});
}

float CustomTouch::GetTouchPressureByPonitId(int pointerId) const {
    Input& input = Service<Input>();
    if (input.Fingers().empty()) return 0;
    // Some finger is down at this point, so a null result means that only others touch.
    const Finger* finger = input.FindFinger(pointerId);
    return finger ? finger->pressure : 1;
}

void CustomTouch::Update() {
    // Once measured, the field is left alone, so a value that a script writes later stays.
    if (measured_ || Service<Input>().Fingers().empty()) return;
    maximumPossiblePressure = Finger::maximumPressure;
    measured_ = true;
}

}  // namespace vantro
