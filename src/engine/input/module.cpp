/*
 * Adds the `Input` type to the registry it is given.
 */
#include "engine/input/module.h"

#include "engine/input/input.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterInput(Registry& registry) {
    registry.Add<Input>();
}

}  // namespace vantro
