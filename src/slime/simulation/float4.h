// Four numbers that the processor works on at once. These are the compiler's own vector types: the usual operators act
// on each lane, a comparison gives a mask, and `?:` chooses lane by lane.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/base/math.h"

namespace vantro {

using Float4 = float __attribute__((vector_size(16)));
using Mask4 = int32_t __attribute__((vector_size(16)));  // Each lane has all of its bits set, or none.

inline Float4 Sqrt(Float4 v) {
    return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
}

// `v` in the lanes that are set, and 0 in the others, whatever was there.
inline Float4 Masked(Float4 v, Mask4 mask) {
    return reinterpret_cast<Float4>(reinterpret_cast<Mask4>(v) & mask);
}

inline Float4 Abs(Float4 v) {
    return Masked(v, Mask4{} + INT32_MAX);
}

// Clamped to 0..1; NaN gives 0.
inline Float4 Saturate(Float4 v) {
    const Float4 positive = Masked(v, v > 0);
    return positive < 1 ? positive : 1;
}

// The rest treat the first three lanes as x, y and z.

inline Float4 Widen(const Vector3& v) {
    return Float4{v.x, v.y, v.z, 0};
}

inline Vector3 Narrow(Float4 v) {
    return {v[0], v[1], v[2]};
}

inline Float4 Cross(Float4 a, Float4 b) {
    const auto turned = [](Float4 v) { return __builtin_shufflevector(v, v, 1, 2, 0, 3); };
    return turned(a * turned(b) - turned(a) * b);
}

// Each is rounded exactly as it would be on its own.
inline Float4 Lengths(Float4 a, Float4 b, Float4 c, Float4 d) {
    const Float4 abXy = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const Float4 cdXy = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const Float4 abZ = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const Float4 cdZ = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    const Float4 x = __builtin_shufflevector(abXy, cdXy, 0, 1, 4, 5);
    const Float4 y = __builtin_shufflevector(abXy, cdXy, 2, 3, 6, 7);
    const Float4 z = __builtin_shufflevector(abZ, cdZ, 0, 1, 4, 5);
    return Sqrt(x * x + y * y + z * z);
}

}  // namespace vantro
