// A zip of assets that ships and is updated as one file. Its assets are found by path or by file name, with or without
// the extension, in any case. It stays loaded until it is unloaded or no handle to it is left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/io/zip.h"

namespace vantro {

class AssetBundle : public Object {
public:
    // Null when the bytes are no bundle, or when another copy of this bundle is loaded.
    static Ref<AssetBundle> LoadFromMemory(Bytes bytes);
    // The oldest first. Each one's name is its path in the packaged folder.
    static std::vector<AssetBundle*> Loaded();

    explicit AssetBundle(const std::shared_ptr<ZipReader>& zip);
    ~AssetBundle() override;

    static void Describe(Description<AssetBundle>& type);

    AssetStore& Assets() { return assets_; }

    // Null when there is none.
    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return static_cast<T*>(assets_.Load(name, TypeOf<T>()).Get());
    }

    // Destroys the bundle and, if asked to, every asset loaded from it.
    void Unload(bool unloadAllLoadedObjects);

private:
    AssetStore assets_;
};

}  // namespace vantro
