#pragma once

namespace vantro {

class Registry;

// Tweens, those of transforms, and the animator. Folders above add the tweens of their own classes.
void RegisterTweens(Registry& registry);

}  // namespace vantro
