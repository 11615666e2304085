#pragma once

namespace vantro {

class Registry;

// Resources, bundles and URL requests; also provides the `SceneLibrary`.
void RegisterAssets(Registry& registry);

}  // namespace vantro
