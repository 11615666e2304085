#pragma once

namespace vantro {

class Registry;

// Clip masks, skewed sprites, the fitting of 2D layers to the screen, and 2D maths.
void RegisterSprites(Registry& registry);

}  // namespace vantro
