// Copies of scene objects and templates.
#pragma once

#include "engine/scene/game_object.h"

namespace vantro {

// A copy of the whole tree, named with "(Clone)" appended, with the same local pose under `parent`. Stored members are
// copied; where one refers into the original tree, the copy's refers into the new one. Assets are shared.
GameObject& Instantiate(GameObject& original, Transform* parent = nullptr);

}  // namespace vantro
