/*
 * Declares the one call that registers the slime hosts' types.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterSlimeHosts(Registry& registry);

}  // namespace vantro
