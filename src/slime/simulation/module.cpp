/*
 * Registers the simulation's four reflected types in one call, so that callers need not name them.
 */
#include "slime/simulation/module.h"

#include "engine/reflect/registry.h"
#include "slime/simulation/tunables.h"
#include "slime/simulation/vector_data.h"

namespace vantro {

void RegisterSimulation(Registry& registry) {
    registry.Add<SpecialEffect, FlipProtectionLevel, VectorData, Constraint>();
}

}  // namespace vantro
