#pragma once

namespace vantro {

class Registry;

// The loaders of loose assets and of bundles.
void RegisterLoaders(Registry& registry);

}  // namespace vantro
