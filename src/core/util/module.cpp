#include "core/util/module.h"

#include "core/util/game_utils.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterGameUtils(Registry& registry) {
    registry.Add<GameUtils>();
}

}  // namespace vantro
