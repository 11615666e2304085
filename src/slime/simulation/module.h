/*
 * Declares the simulation's registration function without pulling in the registry's header.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterSimulation(Registry& registry);

}  // namespace vantro
