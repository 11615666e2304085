/*
 * Registers the SDK's enumerations, facades and components for scripts, and holds two helpers for
 * them. One sends an analytics event with a table of values through the hub's facade; the other
 * tells the Android activity directly whether interstitial ads may show.
 */
#include "sdk/module.h"

#include "engine/base/profile.h"
#include "engine/io/json.h"
#include "engine/reflect/registry.h"
#include "sdk/adapters/adapters.h"
#include "sdk/hub/plugin_manager.h"
#include "sdk/views/camera_banner_adjust.h"
#include "sdk/views/more_game_button.h"

namespace vantro {

void RegisterSdk(Registry& registry) {
    registry.Add<AdType, BannerAdPosition, MoreGameAnimationType, AnalyticsType, PERMISSION>();
    registry.Add<AdsManagerScript, InternalSDKManagerScript, ShareControllerScript, NewsBlastScript, RateToolScript,
                 RuntimePermissionScript, MoreGameManagerScript, AnalyticsSDKScript>();
    registry.Add<PluginManager, CameraBannerAdjust, MoreGameButton>();
}

void SendEventMap(const std::string& eventName, const Table& values) {
    const auto analytics = PluginManager::Instance().analyticsPlugin();
    // Without a table the event carries an empty text in place of a map.
    if (!values) return analytics->SendEvent(eventName, "");
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : Value(values).KeyValues()) {
        // A string goes as it is, since JSON would put quotes around it: gold stays gold. Other
        // values become JSON text, so 5 is sent as "5".
        texts[key] = value.If<std::string>() ? value.Text() : ToJsonText(value);
    }
    analytics->SendEvent(eventName, texts);
}

void SendCanShowInterstitialAd(bool allowed) {
    const bool onAndroid = Service<Profile>().platform == Platform::Android;
    // Does nothing on other platforms or without an activity.
    if (onAndroid && AndroidHelper::HasActivity()) GameActivity::setCanShowAd(allowed);
}

}  // namespace vantro
