// Finds the packaged scenes, and what a scene, a template or another asset names.
//
// "Textures/Star" is looked for beside the asset that names it (in the same bundle), then among the built-in
// resources. "comm:Star" is an asset of the loaded bundle comm.vantro3d; the packer makes that a dependency.
#pragma once

#include <string>
#include <vector>

#include "engine/base/engine.h"
#include "engine/base/stand_in.h"
#include "engine/scene/scene_library.h"

namespace vantro {

class AssetStore;

class AssetLibrary : public SceneLibrary {
public:
    using Neighbours = StandIn<AssetStore*, AssetStore*>;
    // While what this gives lives, names are looked for in `store` first.
    static Neighbours LookFirstIn(AssetStore& store);

    // Those that the order file names, then all others by name. A named scene keeps its index even if it is missing.
    std::vector<std::string> SceneNames() override;
    std::string ReadScene(const std::string& name) override;
    std::string ReadTemplate(const std::string& path) override;
    Ref<Object> LoadAsset(const std::string& path, const Type& type) override;
};

// For a decoder whose file names another asset. Raises an `Error` when there is none.
template <class T>
Ref<T> LoadNamedAsset(const std::string& path) {
    return static_cast<T*>(Service<SceneLibrary>().LoadAsset(path, TypeOf<T>()).Get());
}

}  // namespace vantro
