// Where content sits within a rectangle that is larger than it.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace vantro {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
void Describe(Description<TextAnchor>& type);

// The share of the spare room that goes to the content's left, and above it: each 0, 0.5 or 1.
inline Vector2 LeadingShare(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vector2(index % 3, index / 3) * 0.5f;
}

}  // namespace vantro
