/*
 * Declares the one call that registers the particle types for reflection.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterParticles(Registry& registry);

}  // namespace vantro
