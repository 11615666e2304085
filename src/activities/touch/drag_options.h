// The choices that both drags offer.
#pragma once

#include "engine/reflect/object.h"

namespace vantro {

// What becomes of a dragged thing that is sent back.
enum class DragBackEffect {
    None,  // As `Immediately`.
    Immediately,
    TweenPosition,  // Flies back.
    TweenScale,     // Vanishes, and grows again where it came from.
    ScaleDestroy,
    FadeOutDestroy,
    Destroy,
    Keep,  // Stays as it is.
};
void Describe(Description<DragBackEffect>& type);

// The shape with which a dragged thing feels for colliders. Any other number finds nothing.
enum class TriggerType { Point, Circle, Range };
void Describe(Description<TriggerType>& type);

// Scripts find the same values under `FenuDrag` as under `SpriteDrag`.
struct FenuDragBackEffect {
    static void Describe(Description<FenuDragBackEffect>& type);
};

struct FenuTriggerType {
    static void Describe(Description<FenuTriggerType>& type);
};

}  // namespace vantro
