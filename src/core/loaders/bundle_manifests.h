// The manifests of the bundle folders, which say what each bundle needs. One that is loaded stays for the whole run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/scene/task.h"

namespace vantro {

class BundleManifests {
public:
    // "a/b/b" for "a/b/c.vantro3d", and "StreamingAssets" for a bundle outside any folder.
    static std::string UrlFor(std::string bundleUrl);

    bool Has(const std::string& manifestUrl) const { return Find(manifestUrl) != nullptr; }
    // Their URLs; none while the bundle's manifest is not loaded.
    std::vector<std::string> DependenciesOf(const std::string& bundleUrl) const;

    // One at a time. A manifest that cannot be read is simply not there afterwards.
    Task Load(std::string manifestUrl, bool debug);
    // False when the bundle holds no manifest.
    bool TakeFrom(AssetBundle& bundle, const std::string& manifestUrl, bool debug);

private:
    const AssetBundleManifest* Find(const std::string& manifestUrl) const;

    std::map<std::string, Ref<AssetBundleManifest>> manifests_;
    std::vector<Ref<AssetBundle>> bundles_;
    bool loading_ = false;
};

}  // namespace vantro
