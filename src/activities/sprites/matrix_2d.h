// A flat affine matrix for scripts: (x, y) goes to (a x + c y + tx, b x + d y + ty).
#pragma once

#include "engine/reflect/object.h"

namespace vantro {

struct Matrix2D {
    static void Describe(Description<Matrix2D>& type);

    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    void Rotate(float radians);
    // Leaves `b` and `c`, so it is a true scaling only of a matrix that does not turn.
    void Scale(float x, float y);
    void Translate(float x, float y);
    void Identity() { *this = {}; }
};

}  // namespace vantro
