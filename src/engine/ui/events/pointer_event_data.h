// What the UI knows of one pointer: a finger, or the hovering mouse. Its handlers all get the same record from the
// press to the release. Positions are pixels from the bottom left.
#pragma once

#include "engine/scene/game_object.h"

namespace vantro {

class Camera;

// Devices report only the primary button, `Left`.
enum class InputButton { Left, Right, Middle };
void Describe(Description<InputButton>& type);

struct PointerEventData {
    static constexpr int mouseId = -1;

    static void Describe(Description<PointerEventData>& type);

    int pointerId = mouseId;  // The finger's id.
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  // Since the frame before.
    Vector2 pressPosition;
    Vector2 scrollDelta;  // Notches of the wheel.

    // A handler of the press may set `dragging`: drag events then follow without a threshold and without a begin-drag.
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;  // The topmost element under the pointer.
    Ref<GameObject> pointerPress;  // Gets the down and the up.
    Ref<GameObject> pointerClick;  // Gets the click, if the pointer is released over it.
    Ref<GameObject> pointerDrag;   // Gets the drag events.
    Ref<Camera> pressEventCamera;  // Of the canvas pressed; none for an overlay.
};

}  // namespace vantro
