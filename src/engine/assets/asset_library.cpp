/*
 * Turns the names used by scenes, templates and assets into files of a store, and lists and reads
 * the packaged scenes. `Locate` does the search for templates and assets: it picks the stores to
 * ask, then takes the first that has a file for the wanted class. While a store decodes a file it
 * puts itself in `DecodingStore` through `LookFirstIn`, which is how a plain name is found beside
 * the asset that uses it.
 */
#include "engine/assets/asset_library.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/package_layout.h"
#include "engine/assets/resources.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/scene/game_object.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

// Null when nothing is being decoded; `Locate` then skips it and asks only the built-in resources.
struct DecodingStore {
    AssetStore* store = nullptr;
};

// Both are references into the store, so use them at once, while it is still loaded.
struct Found {
    AssetStore& store;
    const std::string& file;
};

std::vector<AssetStore*> StoresOfBundle(const std::string& bundleName) {
    std::vector<AssetStore*> stores;
    for (AssetBundle* bundle : AssetBundle::Loaded()) {
        // Bundles are matched by stem, so "comm" fits both "comm.vantro3d" and "ui/comm.vantro3d".
        // Both are then searched, in the order of loading.
        if (fs::path(bundle->Name()).stem() == bundleName) stores.push_back(&bundle->Assets());
    }
    if (stores.empty()) throw Error("the bundle \"{}\" is not loaded", bundleName);
    return stores;
}

Found Locate(const std::string& path, const Type& type) {
    // "comm:Star" splits at 4 into the bundle "comm" and the name "Star". Such a name is looked
    // for in that bundle alone and never falls back to the resources.
    const size_t separator = path.find(bundleAssetSeparator);
    const bool inBundle = separator != std::string::npos;
    const std::vector<AssetStore*> stores =
        inBundle ? StoresOfBundle(path.substr(0, separator))
                 : std::vector<AssetStore*>{Service<DecodingStore>().store, &Service<Resources>()};
    const std::string name = inBundle ? path.substr(separator + 1) : path;
    for (AssetStore* store : stores) {
        if (const std::string* file = store ? store->FindFile(name, type) : nullptr) return {*store, *file};
    }
    throw Error("there is no {} \"{}\"", type.ShortName(), path);
}

std::string SceneFolder() {
    return Service<Folders>().packaged + "/" + sceneFolderName + "/";
}

}  // namespace

AssetLibrary::Neighbours AssetLibrary::LookFirstIn(AssetStore& store) {
    return Neighbours(Service<DecodingStore>().store, &store);
}

std::vector<std::string> AssetLibrary::SceneNames() {
    std::vector<std::string> names;
    const std::string orderPath = SceneFolder() + sceneOrderFile;
    std::istringstream order(FileExists(orderPath) ? ReadTextFile(orderPath) : "");
    for (std::string name; order >> name;) names.push_back(name);

    for (const std::string& file : ListFiles(SceneFolder())) {
        // With "Boot" and "Menu" in the order file, and Boot.json and Extra.json in the folder,
        // the result is Boot, Menu, Extra. The order file itself fails the test of the extension.
        const std::string name = fs::path(file).replace_extension();
        if (file.ends_with(sceneExtension) && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

std::string AssetLibrary::ReadScene(const std::string& name) {
    const std::string path = SceneFolder() + name + sceneExtension;
    // A name that fails the first test gets the same error as a missing scene, and the disk is not
    // asked about it.
    if (!StaysInsideFolder(name) || !FileExists(path)) throw Error("There is no scene \"{}\"", name);
    return ReadTextFile(path);
}

std::string AssetLibrary::ReadTemplate(const std::string& path) {
    const Found found = Locate(path, TypeOf<GameObject>());
    // Gives the raw text, neither decoded nor kept in the store.
    return TextOfFile(found.store.Read(found.file));
}

Ref<Object> AssetLibrary::LoadAsset(const std::string& path, const Type& type) {
    const Found found = Locate(path, type);
    return found.store.Load(found.file, type);
}

}  // namespace vantro
