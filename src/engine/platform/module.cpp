/*
 * Adds `Application` to the registry, through which reflection finds its description.
 */
#include "engine/platform/module.h"

#include "engine/platform/application.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterPlatform(Registry& registry) {
    registry.Add<Application>();
}

}  // namespace vantro
