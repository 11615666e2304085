#pragma once

namespace vantro {

class Registry;

// The members of `GameUtils` for hierarchies, bounds and pictures.
void RegisterSceneUtils(Registry& registry);

}  // namespace vantro
