/*
 * Normalises rectangles and tests them for overlap, for C++ and scripts alike.
 */
#include "core/util/math_util.h"

#include "engine/reflect/describe.h"

namespace vantro {

void MathUtil::Describe(Description<MathUtil>& type) {
    type.Name("MathUtil");
    type.StaticMethod("FlipNegative", &FlipNegative);
    type.StaticMethod("Intersect", &Intersect);
}

void MathUtil::FlipNegative(Rect& rect) {
    // {5, 0, -3, 2} becomes {2, 0, 3, 2}: the origin moves to the other edge and the size turns
    // positive.
    if (rect.width < 0) rect = {rect.x + rect.width, rect.y, -rect.width, rect.height};
    if (rect.height < 0) rect = {rect.x, rect.y + rect.height, rect.width, -rect.height};
}

bool MathUtil::Intersect(Rect& a, Rect& b) {
    // Both arguments are changed for the caller too. The comparison needs `Min()` below `Max()`.
    FlipNegative(a);
    FlipNegative(b);
    return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::greaterThan(a.Max(), b.Min()));
}

}  // namespace vantro
