#pragma once

namespace vantro {

class Registry;

// `MathUtil`, and the members of `GameUtils` for easing, vectors, rectangles and hues.
void RegisterMathUtils(Registry& registry);

}  // namespace vantro
