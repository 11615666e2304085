/*
 * Declares the one call that registers the slime collection's component types.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterSlimeCollection(Registry& registry);

}  // namespace vantro
