// The built-in resources: what content/resources holds, by path without extension ("Materials/Glossy"). They belong to
// the program, so they can be read on every platform, and no update replaces them.
//
// Everyone who loads a resource gets the same object: copy it before changing it. A template is loaded as a
// `GameObject` to `Instantiate`.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"

namespace vantro {

class Resources : public AssetStore {
public:
    Resources();

    static void Describe(Description<Resources>& type);
};

// Null when there is none.
template <class T>
Ref<T> LoadResource(std::string_view path) {
    return static_cast<T*>(Service<Resources>().Load(path, TypeOf<T>()).Get());
}

// Raises an `Error` when there is none.
template <class T>
Ref<T> RequireResource(std::string_view path) {
    Ref<T> resource = LoadResource<T>(path);
    if (!resource) throw Error("There is no {} \"{}\" among the resources", TypeOf<T>().ShortName(), path);
    return resource;
}

// Of the file at `path`, and of all files below the folder at `path`.
template <class T>
std::vector<Ref<T>> LoadAllResources(std::string_view path) {
    std::vector<Ref<T>> resources;
    for (Object* resource : Service<Resources>().LoadAll(path, TypeOf<T>())) {
        resources.emplace_back(static_cast<T*>(resource));
    }
    return resources;
}

// Lets go of a resource or an asset of a bundle: it goes once nobody uses it, and the next load reads it again.
void UnloadAsset(Object* asset);

// Lets go of the resources and bundles' assets that nobody uses. A sweep over use counts, cheap enough for any frame.
void UnloadUnusedAssets();

}  // namespace vantro
