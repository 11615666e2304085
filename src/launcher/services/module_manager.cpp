/*
 * Sends a screen event when the named module changes, and asks for an interstitial if the caller
 * and the scene's index allow one.
 */
#include "launcher/services/module_manager.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/singleton.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {

void ModuleManager::Describe(Description<ModuleManager>& type) {
    type.Name("ModuleManager").Base<Component>();
    type.StaticProperty("Instance", &Instance);
    type.Method("EnterModule", &ModuleManager::EnterModule);
}

ModuleManager& ModuleManager::Instance() {
    return Singleton<ModuleManager>::GetOrCreate();
}

void ModuleManager::Awake() {
    Singleton<ModuleManager>::Claim(*this, "[ModuleManager]");
}

bool ModuleManager::EnterModule(const std::string& moduleName, bool isShowAd) {
    // Entering the current module again sends no event and shows no ad.
    if (moduleName == currentModuleName_) return false;
    currentModuleName_ = moduleName;
    PluginManager& hub = PluginManager::Instance();
    hub.analyticsPlugin()->SendScreenEvent(moduleName);
    // The new name and the event stand whatever comes of the ad, so false does not mean that the
    // module stayed the same.
    return isShowAd && Service<SceneManager>().ActiveBuildIndex() >= hub.showBannerSceneIdx &&
           hub.adsPlugin()->ShowAd(AdType::AdTypeInterstitialAds);
}

}  // namespace vantro
