/*
 * Exposes a table of bundle dependencies to scripts and looks a bundle up in it by its exact key,
 * giving a copy of its list, so that callers may change what they get without touching the table.
 */
#include "engine/assets/asset_bundle_manifest.h"

#include "engine/reflect/describe.h"

namespace vantro {

void AssetBundleManifest::Describe(Description<AssetBundleManifest>& type) {
    type.Name("VantroEngine.AssetBundleManifest").Base<Object>();
    type.Field("dependencies", &AssetBundleManifest::dependencies).Native();
    type.Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleFile) const {
    const auto found = dependencies.find(bundleFile);
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

}  // namespace vantro
