/*
 * Declares physics registration against a forward-declared Registry, without including any physics
 * headers.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace vantro
