// Which bundles of a folder need which others, by file name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/object.h"

namespace vantro {

class AssetBundleManifest : public Object {
public:
    static void Describe(Description<AssetBundleManifest>& type);

    // Direct and indirect ones, each after those that it needs itself.
    std::map<std::string, std::vector<std::string>> dependencies;

    // Empty for a bundle that is not listed.
    std::vector<std::string> GetAllDependencies(const std::string& bundleFile) const;
};

}  // namespace vantro
