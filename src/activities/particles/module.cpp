/*
 * Registers the particle types with the reflection registry in one call, so a new type has to join
 * this list.
 */
#include "activities/particles/module.h"

#include "activities/particles/particle_2d_fenu.h"
#include "activities/particles/particle_2d_system.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterParticles(Registry& registry) {
    registry.Add<Particle2D, Particle2DConfig, EmitterType, SimulationSpace, Particle2DSystem, Particle2DFenu>();
}

}  // namespace vantro
