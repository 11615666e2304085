/*
 * Serves the packaged resource folder as an `AssetStore` and gives scripts the calls to load and
 * unload. Loading uses the resources alone, while unloading goes through `AllStores` and so
 * reaches the loaded bundles too.
 */
#include "engine/assets/resources.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/package_layout.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace vantro {
namespace {

std::string ResourceFolder() {
    return Service<Folders>().packaged + "/" + resourceFolderName;
}

Bytes ReadResource(const std::string& file) {
    return ReadFile(ResourceFolder() + "/" + file);
}

std::vector<AssetStore*> AllStores() {
    std::vector<AssetStore*> stores;
    // `FindService` allows for there being no resources yet, in which case there is nothing of
    // theirs to unload.
    if (auto* resources = FindService<Resources>()) stores.push_back(resources);
    for (AssetBundle* bundle : AssetBundle::Loaded()) stores.push_back(&bundle->Assets());
    return stores;
}

}  // namespace

// The folder is listed once, here, so `Folders` must be set up before and files added later are
// not found. With `ByPath`, "UI/Star" is found but "Star" alone is not.
Resources::Resources() : AssetStore(ListFiles(ResourceFolder()), &ReadResource, Lookup::ByPath) {}

void Resources::Describe(Description<Resources>& type) {
    type.Name("VantroEngine.Resources");
    type.StaticMethod("Load",
                      [](std::string_view path, const Type& kind) { return Service<Resources>().Load(path, kind); })
        .Defaults(&TypeOf<Object>());
    type.StaticMethod("LoadAll",
                      [](std::string_view path, const Type& kind) { return Service<Resources>().LoadAll(path, kind); })
        .Defaults(&TypeOf<Object>());
    type.StaticMethod("UnloadAsset", &UnloadAsset);
    type.StaticMethod("UnloadUnusedAssets", &UnloadUnusedAssets);
}

void UnloadAsset(Object* asset) {
    if (!asset) return;
    // Nothing records which store an asset came from, so all are asked; those without it do
    // nothing.
    for (AssetStore* store : AllStores()) store->Unload(*asset);
}

void UnloadUnusedAssets() {
    for (AssetStore* store : AllStores()) store->UnloadUnused();
}

}  // namespace vantro
