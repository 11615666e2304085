/*
 * Finds a bundle's manifest from its folder and turns the manifest's names into URLs. Load fetches
 * a manifest and TakeFrom stores it; TakeFrom can also be called directly, so Load checks again
 * after each wait whether the manifest has arrived.
 */
#include "core/loaders/bundle_manifests.h"

#include "core/loaders/base_urls.h"
#include "engine/assets/package_layout.h"
#include "engine/assets/url_wait.h"
#include "engine/base/log.h"

namespace vantro {

std::string BundleManifests::UrlFor(std::string bundleUrl) {
    // Doubled slashes are reduced first, so that "a//b/c.vantro3d" and "a/b/c.vantro3d" lead to
    // the same manifest.
    for (size_t at = bundleUrl.find("//"); at != std::string::npos; at = bundleUrl.find("//", at + 1)) {
        bundleUrl.erase(at, 1);
    }
    const size_t lastSlash = bundleUrl.rfind('/');
    if (lastSlash == std::string::npos || lastSlash == 0) return rootManifestBundle;
    const std::string folder = bundleUrl.substr(0, lastSlash);
    // "glimvat/slime_panels_main.vantro3d" gives the folder "glimvat" and so "glimvat/glimvat".
    return folder + "/" + folder.substr(folder.rfind('/') + 1);
}

// An entry that holds an empty reference counts as missing, just like no entry.
const AssetBundleManifest* BundleManifests::Find(const std::string& manifestUrl) const {
    const auto found = manifests_.find(manifestUrl);
    return found == manifests_.end() ? nullptr : found->second.Get();
}

std::vector<std::string> BundleManifests::DependenciesOf(const std::string& bundleUrl) const {
    const AssetBundleManifest* manifest = Find(UrlFor(bundleUrl));
    if (!manifest) return {};
    // The manifest knows names without the folder, so the folder is cut off for the question and
    // put before each answer. It is empty for a URL without a slash.
    const std::string folder = bundleUrl.substr(0, bundleUrl.rfind('/') + 1);
    std::vector<std::string> urls = manifest->GetAllDependencies(bundleUrl.substr(folder.size()));
    for (std::string& url : urls) url = folder + url;
    return urls;
}

Task BundleManifests::Load(std::string manifestUrl, bool debug) {
    while (loading_) co_await FixedStep();
    // The load waited for may have been for this same manifest.
    if (Has(manifestUrl)) co_return;
    loading_ = true;
    // Clears the flag on every way out. If it stayed set, later calls would wait in the loop above
    // for ever.
    const ScopeGuard finish([this] { loading_ = false; });

    UrlRequest request(NewestUrlOf(manifestUrl));
    co_await WaitFor(request);
    if (request.Failed() && debug) LogError("AssetBundleManager>>>>> 加载Manifest失败 :{}", manifestUrl);
    if (request.Failed() || Has(manifestUrl)) co_return;
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(request.Data());
    if (!bundle || !TakeFrom(*bundle, manifestUrl, debug)) co_return;
    bundles_.push_back(bundle);
    co_await EndOfFrame();
}

bool BundleManifests::TakeFrom(AssetBundle& bundle, const std::string& manifestUrl, bool debug) {
    Guarded([&] { manifests_[manifestUrl] = bundle.LoadAsset<AssetBundleManifest>(manifestAssetName); });
    if (!Has(manifestUrl)) return false;
    if (debug) LogInfo("AssetBundleManager>>>>> 加载Manifest成功 :{}", manifestUrl);
    return true;
}

}  // namespace vantro
