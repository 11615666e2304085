#pragma once

namespace vantro {

class Registry;

// Gives scripts the tweens of rectangles, graphics and canvas groups.
void RegisterUiTweens(Registry& registry);

}  // namespace vantro
