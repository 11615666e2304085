/*
 * Changes a 2D transform of six numbers in place, and lets scripts chain the changes.
 */
#include "activities/sprites/matrix_2d.h"

#include <cmath>

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// Gives a script its own matrix back, so that it can chain calls.
template <class... Args>
auto Chained(void (Matrix2D::*change)(Args...)) {
    // The shared pointer is taken by value and returned, so the script gets the same matrix and
    // not a copy. A nil one is caught before it is used.
    return [change](std::shared_ptr<Matrix2D> self, Args... args) {
        if (!self) throw Error("Matrix2D: the matrix is nil");
        (*self.*change)(args...);
        return self;
    };
}

}  // namespace

void Matrix2D::Describe(Description<Matrix2D>& type) {
    type.Name("Matrix2D").Constructor<>();
    type.Field("a", &Matrix2D::a);
    type.Field("b", &Matrix2D::b);
    type.Field("c", &Matrix2D::c);
    type.Field("d", &Matrix2D::d);
    type.Field("tx", &Matrix2D::tx);
    type.Field("ty", &Matrix2D::ty);
    type.Method("Rotate", Chained(&Matrix2D::Rotate));
    type.Method("Scale", Chained(&Matrix2D::Scale));
    type.Method("Translate", Chained(&Matrix2D::Translate));
    type.Method("Identity", Chained(&Matrix2D::Identity));
}

void Matrix2D::Rotate(float radians) {
    // Turns (a, b), (c, d) and (tx, ty) alike, so the offset swings about the origin too. All six
    // results are computed from the old values before any is assigned.
    const float co = std::cos(radians);
    const float si = std::sin(radians);
    *this = {a * co - b * si, a * si + b * co, c * co - d * si, c * si + d * co, tx * co - ty * si, tx * si + ty * co};
}

void Matrix2D::Scale(float x, float y) {
    a *= x;
    tx *= x;
    d *= y;
    ty *= y;
}

void Matrix2D::Translate(float x, float y) {
    // Not turned by earlier rotations, only by later ones: from the identity, a shift by (1, 0)
    // and then a quarter turn gives the offset (0, 1), while the other order gives (1, 0).
    tx += x;
    ty += y;
}

}  // namespace vantro
