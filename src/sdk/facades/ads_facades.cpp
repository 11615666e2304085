/*
 * Exposes two stateless facades, ads and more games, both to scripts and to C++ callers. Each
 * Describe fills the script table of its type. An entry there is a member function that C++ can
 * call too, a Forward straight to an adapter operation, or a lambda with a fixed answer. The
 * member functions hand their arguments to the adapter through Gated and keep nothing, so one
 * instance serves as well as another.
 */
#include "sdk/facades/facades.h"
#include "sdk/facades/gate.h"

namespace vantro {

using Ads = TolvAdsVantroAdapter;
using MoreGames = TolvMoreGamesAdapter;

void AdsManagerScript::Describe(Description<AdsManagerScript>& type) {
    using Self = AdsManagerScript;
    type.Name("AdsManagerScript").Constructor<>();
    type.Method("SetGameObjectName", &Self::SetGameObjectName);
    type.Method("ShowAd", &Self::ShowAd);
    type.Method("RemoveAd", &Self::RemoveAd);
    Forward(type, "SetPosition", Ads::setPosition);
    type.Method("GetBannerSize", &Self::GetBannerSize);
    // Scripts may call this, but it has no effect even where there is an SDK.
    type.Method("VantroIsReady", [](Self&) {});
    // The answer doesn't pass the gate, so it is true without an SDK too, unlike the false a gated
    // bool would give.
    type.Method("CanShowAdOnResume", [](Self&) { return true; });
    Forward(type, "StartAdsRequests", Ads::StartAdsRequests);
    Forward(type, "StopAdsRequests", Ads::StopAdsRequests);
}

void AdsManagerScript::SetGameObjectName(const std::string& name) {
    Gated(Ads::setGameObjName, name);
}

bool AdsManagerScript::ShowAd(AdType type) {
    // False covers two cases: there is no SDK, or the adapter answered false.
    return Gated(Ads::showAd, type);
}

void AdsManagerScript::RemoveAd(AdType type) {
    Gated(Ads::removeAd, type);
}

Vector2 AdsManagerScript::GetBannerSize() {
    // The size is asked for the banner type alone; without an SDK it is a default Vector2.
    return Gated(Ads::getBannerSize, AdType::AdTypeBannerAds);
}

void MoreGameManagerScript::Describe(Description<MoreGameManagerScript>& type) {
    using Self = MoreGameManagerScript;
    type.Name("MoreGameManagerScript").Constructor<>();
    type.Method("setGameObjectNameForMGM", &Self::setGameObjectNameForMGM);
    type.Method("getIconsPath", &Self::getIconsPath);
    type.Method("getButtonImagePath", &Self::getButtonImagePath);
    Forward(type, "getDefaultAppIconPath", MoreGames::getDefaultAppIconPath);
    Forward(type, "getFirstAppIconPath", MoreGames::getFirstAppIconPath);
    Forward(type, "getSmallButtonImagePath", MoreGames::getSmallButtonImagePath);
    Forward(type, "refresh", MoreGames::refresh);
    Forward(type, "show", MoreGames::show);
    type.Method("clickedMoreGameButton", &Self::clickedMoreGameButton);
    type.Method("moreGameIconChanged", &Self::moreGameIconChanged);
}

void MoreGameManagerScript::setGameObjectNameForMGM(const std::string& name) {
    Gated(MoreGames::setGameObjectName, name);
}

std::optional<std::vector<std::string>> MoreGameManagerScript::getIconsPath() {
    // Without an SDK this is an empty optional, which callers can tell apart from a list with no
    // entries.
    return Gated(MoreGames::getIconsPath);
}

std::string MoreGameManagerScript::getButtonImagePath() {
    return Gated(MoreGames::getButtonImagePath);
}

void MoreGameManagerScript::clickedMoreGameButton(int index) {
    Gated(MoreGames::clickedMoreGameButton, index);
}

void MoreGameManagerScript::moreGameIconChanged(int index) {
    Gated(MoreGames::moreGameIconChanged, index);
}

}  // namespace vantro
