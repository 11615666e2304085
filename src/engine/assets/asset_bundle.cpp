/*
 * Opens a zip held in memory as a bundle and keeps a list of the bundles that exist. The
 * constructor enters the bundle in that list and the destructor takes it out, while `Loaded`
 * filters it for callers. Loading uses the filtered list to refuse a second bundle of the same
 * name. Decoding and keeping the assets is left to the `AssetStore`.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>

#include "engine/assets/package_layout.h"

namespace vantro {
namespace {

// Not handles: being listed must not keep a bundle loaded.
struct BundleList {
    std::vector<AssetBundle*> bundles;
};

std::vector<std::string> AssetFiles(const ZipReader& zip) {
    std::vector<std::string> files = zip.Names();
    // The name entry describes the bundle itself, so it must not be found as an asset.
    std::erase(files, bundleNameEntry);
    return files;
}

}  // namespace

Ref<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes) {
    try {
        const auto zip = std::make_shared<ZipReader>(std::move(bytes));
        const std::string name(AsText(zip->Read(bundleNameEntry)));
        if (std::ranges::count(Loaded(), name, &AssetBundle::Name) > 0) return nullptr;
        Ref<AssetBundle> bundle = Create<AssetBundle>(zip);
        bundle->SetName(name);
        return bundle;
    } catch (const Error&) {
        return nullptr;
    }
}

std::vector<AssetBundle*> AssetBundle::Loaded() {
    std::vector<AssetBundle*> bundles = Service<BundleList>().bundles;
    // The list holds plain pointers, so a bundle may be in it after being destroyed or while no
    // handle holds it. Neither counts as loaded, and so neither blocks loading the same name
    // again.
    std::erase_if(bundles, [](const AssetBundle* bundle) { return !bundle->IsAlive() || bundle->UseCount() == 0; });
    return bundles;
}

AssetBundle::AssetBundle(const std::shared_ptr<ZipReader>& zip)
    : assets_(
          AssetFiles(*zip), [zip](const std::string& file) { return zip->Read(file); },
          AssetStore::Lookup::ByPathOrFileName) {
    Service<BundleList>().bundles.push_back(this);
}

AssetBundle::~AssetBundle() {
    assets_.UnloadUnused();
    // The list may already be gone when the last bundles are destroyed, hence `FindService`.
    if (auto* list = FindService<BundleList>()) std::erase(list->bundles, this);
}

void AssetBundle::Describe(Description<AssetBundle>& type) {
    type.Name("VantroEngine.AssetBundle").Base<Object>();
    type.Method("LoadAsset", [](AssetBundle& self, std::string_view name,
                                const Type& kind) { return self.assets_.Load(name, kind); })
        .Defaults(&TypeOf<Object>());
    type.Method("Unload", &AssetBundle::Unload);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // The assets go before the bundle that holds their store. Without the flag, those with handles
    // elsewhere live on.
    if (unloadAllLoadedObjects) assets_.DestroyAll();
    DestroyImmediate(this);
}

}  // namespace vantro
