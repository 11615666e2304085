/*
 * Groups files by folder and zips each group through the build cache, so that unchanged bundles
 * are not zipped again. Asset folders also get a manifest, whose dependencies are found by
 * searching the assets' text for the names of their sibling bundles.
 */
#include "pack/bundles.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/package_layout.h"
#include "engine/base/encoding.h"
#include "engine/io/json.h"
#include "pack/file_sets.h"

namespace vantro {
namespace {

using Bundles = std::map<std::string, FileSet>;

// The path is stored inside the bundle before zipping, so it is part of the cache key: equal
// assets under two paths give two results.
void AddBundle(FileSet& bundles, const std::string& path, FileSet assets, BuildCache& cache) {
    AddFile(assets, bundleNameEntry, AsBytes(path));
    AddFile(bundles, path, cache.Zip(assets));
}

// Scripts outside any folder go to the bundle "lua/lua". The folders "a/b" and "a_b" share one
// bundle, so scripts of the same name in them raise AddFile's Error.
std::string LuaBundlePath(const std::string& folder) {
    std::string name = folder.empty() ? "lua" : "lua_" + folder;
    std::ranges::replace(name, '/', '_');
    return "lua/" + ToLowerAscii(name) + bundleExtension;
}

bool NamesAssetOf(const FileSet& assets, const std::string& bundle) {
    // The quote before the name matters: it keeps "bigicons:Star" from counting as an asset of
    // "icons".
    const std::string prefix = bundle + bundleAssetSeparator;
    return std::ranges::any_of(assets, [&](const auto& asset) {
        const std::string_view text = AsText(asset.second);
        return text.starts_with('{') &&
               (text.find("\"" + prefix) != text.npos || text.find("\"@" + prefix) != text.npos);
    });
}

// Goes depth first, so what a bundle needs is listed before it: if a names b and b names c, the
// list of a is c, b. The set seen drops repeats and ends cycles; the caller puts the bundle itself
// in it, so that it is not listed as its own dependency.
void ListDependencies(const Bundles& folder, const std::string& bundle, std::set<std::string>& seen, Json& list) {
    for (const auto& [other, assets] : folder) {
        if (!NamesAssetOf(folder.at(bundle), other) || !seen.insert(other).second) continue;
        ListDependencies(folder, other, seen, list);
        list.push_back(other + bundleExtension);
    }
}

FileSet ManifestOf(const Bundles& folder) {
    Json manifest;
    for (const auto& [bundle, assets] : folder) {
        std::set<std::string> seen{bundle};
        ListDependencies(folder, bundle, seen, manifest["dependencies"][bundle + bundleExtension] = Json::array());
    }
    FileSet files;
    AddFile(files, fmt::format("{}{}", manifestAssetName, manifestExtension), AsBytes(FormatJson(manifest, true)));
    return files;
}

}  // namespace

FileSet MakeLuaBundles(const FileSet& scripts, BuildCache& cache) {
    Bundles byPath;
    for (const auto& [script, bytes] : scripts) {
        const std::filesystem::path path(script);
        if (path.extension() != ".lua") throw Error("lua/{} is no script", script);
        AddFile(byPath[LuaBundlePath(path.parent_path())], path.filename().native() + ".bytes", bytes);
    }
    FileSet bundles;
    for (auto& [path, assets] : byPath) AddBundle(bundles, path, std::move(assets), cache);
    return bundles;
}

FileSet MakeAssetBundles(FileSet sources, BuildCache& cache) {
    FileSet bundles;
    for (auto& [folderName, files] : SplitByFolder(std::move(sources), "bundles/")) {
        const std::string prefix = folderName + "/";
        Bundles folder = SplitByFolder(std::move(files), "bundles/" + prefix);
        // The manifest must be made before the loop below, which moves the assets out of folder.
        AddBundle(bundles, prefix + folderName, ManifestOf(folder), cache);
        for (auto& [name, assets] : folder)
            AddBundle(bundles, prefix + name + bundleExtension, std::move(assets), cache);
    }
    return bundles;
}

}  // namespace vantro
