/*
 * Hands the three component types of the slime collection to the registry that the caller passes
 * in.
 */
#include "slime/collection/module.h"

#include "engine/reflect/registry.h"
#include "slime/collection/slime_catalogue.h"
#include "slime/collection/slime_framing.h"
#include "slime/collection/slimer_status.h"

namespace vantro {

void RegisterSlimeCollection(Registry& registry) {
    registry.Add<SlimeCatalogue, SlimeFraming, SlimerStatus>();
}

}  // namespace vantro
