// Points on a cubic Bezier curve, for scripts.
#pragma once

#include "engine/reflect/describe.h"

namespace vantro {

struct BesizerUtil {
    static void Describe(Description<BesizerUtil>& type) {
        type.Name("BesizerUtil").Constructor<>();
        type.StaticMethod("GetBezierPoint", &PointAt<Vector2>);
        type.StaticMethod("GetBezierPoint3D", &PointAt<Vector3>);
    }

    // Each end is followed by its own control point. Beyond 0..1, `t` continues the curve.
    template <class Vector>
    static Vector PointAt(Vector start, Vector startControl, Vector end, Vector endControl, float t) {
        const Vector linear = 3.0f * (startControl - start);
        const Vector square = 3.0f * (endControl - startControl) - linear;
        const Vector cube = end - start - linear - square;
        return start + (linear + (square + cube * t) * t) * t;
    }
};

}  // namespace vantro
