// Whether the pointer is on the UI, for things in the world that must then leave it alone.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace vantro {

class Canvas;

struct InputUtil {
    static void Describe(Description<InputUtil>& type);

    // Scripts set it while the pointer is on a UI of their own.
    static bool& IsOnUI();

    // `IsOnUI()`, or else `IsPointerOverGameObject()`.
    static bool CheckMouseOnUI();
    // Whether any finger, or with none the mouse, is over a UI element.
    static bool IsPointerOverGameObject();
    // `IsOnUI()`, or else whether the canvas has an element there. Raises an `Error` if it has no raycaster.
    static bool IsPointerOverGameObject(const Canvas& canvas, Vector2 screenPosition);
};

}  // namespace vantro
