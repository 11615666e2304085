/*
 * Runs ad requests from the game and the messages that come back about them. A request passes a
 * one-second gate and a network check, then Begin asks for an ad and records in status_ what the
 * player is waiting for. The later messages read and clear that status to decide whether a reward
 * is due, and they keep the set of shown ads and the audio pause in step. Callbacks and events of
 * the game run inside Shielded, so their exceptions end in the log.
 */
#include "sdk/hub/ad_director.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/io/json.h"
#include "engine/scene/scene_manager.h"
#include "sdk/hub/plugin_manager.h"
#include "sdk/hub/sdk_messages.h"

namespace vantro {
namespace {

using enum AdType;

constexpr const char* AdUnlockNoNetwork = "Ad_Unlock_NoNetwork";
constexpr const char* AdLoadProblem = "Ads_loading_problem";

constexpr float bannerPollSeconds = 0.5f;
constexpr float gateSeconds = 1;  // So that a double tap is one request.
constexpr float retrySeconds = 1;
// With one second before each try, a request is given up after about five seconds.
constexpr int retries = 5;

// A failing callback must not leave the ads' state half changed.
template <class Action>
void Shielded(std::string_view name, Action action, std::string_view wording = "处理有异常") {
    // Only std::exception and types derived from it are caught; anything else passes through.
    try {
        action();
    } catch (const std::exception& error) {
        LogInfo("PluginManager>>{} {}:{}", name, wording, error.what());
    }
}

template <class Action>
void ShieldedReward(Action action) {
    Shielded("OnAdsRewardHandler", action, "处理中有异常");
}

bool IsInterstitial(AdType type) {
    // Cross promotion counts as an interstitial wherever messages are handled, though requests
    // here only ask for AdTypeInterstitialAds.
    return type == AdTypeInterstitialAds || type == AdTypeCrossPromoAds;
}

bool CoversTheGame(AdType type) {
    // Banner and native ads leave the game visible, so they neither pause the audio nor touch
    // status_.
    return IsInterstitial(type) || type == AdTypeRewardedAds;
}

void PauseAudio(bool paused) {
    Service<AudioListener>().SetPaused(paused);
}

}  // namespace

// Adds these members to the hub's script type. Being a member itself, this function can name the
// private message handlers.
void AdDirector::DescribeOn(Description<PluginManager>& type) {
    type.Field("autoShowBanner", &AdDirector::autoShowBanner);
    type.Field("showBannerSceneIdx", &AdDirector::showBannerSceneIdx);
    type.Field("OnAdsRewardAction", &AdDirector::OnAdsRewardAction).Transient();
    type.Field("OnInterstitialRewardAction", &AdDirector::OnInterstitialRewardAction).Transient();
    type.Event("OnAdsRewardHandler", &AdDirector::OnAdsRewardHandler);
    type.Event("OnAdsShowHandler", &AdDirector::OnAdsShowHandler);
    type.Event("OnAdsShowWithAdIdHandler", &AdDirector::OnAdsShowWithAdIdHandler);
    type.Event("OnAdsWillRemoveHandler", &AdDirector::OnAdsWillRemoveHandler);
    type.Event("OnAdsRemoveHandler", &AdDirector::OnAdsRemoveHandler);
    type.Event("OnAdsShowTimeoutHandler", &AdDirector::OnAdsShowTimeoutHandler);
    type.Method("ShowRewardAdOrShowCrossIfRewardNotReady", &AdDirector::ShowRewardAdOrShowCrossIfRewardNotReady);
    type.Method("ShowInterstitialRewardAd", &AdDirector::ShowInterstitialRewardAd);
    type.Method("CheckAdIsShowed", &AdDirector::CheckAdIsShowed);
    type.Method("CheckScreenAdIsShowed", &AdDirector::CheckScreenAdIsShowed);
    type.Method("CanShowAdOnResume", &AdDirector::CanShowAdOnResume);
    type.Method("RemoveAllAds", &AdDirector::RemoveAllAds);
    type.Method("OnAdsExpanded", &AdDirector::OnAdsExpanded).Native();
    type.Method("OnAdsWillCollapse", &AdDirector::OnAdsWillCollapse).Native();
    type.Method("OnAdsCollapsed", &AdDirector::OnAdsCollapsed).Native();
    type.Method("OnRewarded", &AdDirector::OnRewarded).Native();
    type.Method("OnAdsFailed", &AdDirector::OnAdsFailed).Native();
    type.Method("OnAdsLoaded",
                [](PluginManager&, const std::string& message) { LogInfo("PluginManager>>OnAdsLoaded: {}", message); })
        .Native();
    type.Method("OnAdsClicked", [](PluginManager&) {}).Native();
}

Task AdDirector::ShowBannerAfterLaunch() {
    const SceneManager& scenes = Service<SceneManager>();
    while (scenes.ActiveBuildIndex() < showBannerSceneIdx) co_await WaitSeconds(bannerPollSeconds);
    hub_.adsPlugin()->ShowAd(AdTypeBannerAds);
}

bool AdDirector::ShowRewardAdOrShowCrossIfRewardNotReady(RewardCallback callback) {
    // A request stopped by the gate ends silently: no alert, and the callback is neither stored
    // nor called.
    if (!PassGate()) return false;
    if (!PluginManager::netAvailable()) {
        Alert(AdUnlockNoNetwork);
        return false;
    }
    // An empty callback leaves the earlier one in place, and it will get the reward.
    if (callback) OnAdsRewardAction = std::move(callback);
    // The interstitial is asked for only if the rewarded ad was refused. The status records which
    // of them began, because a Crossing one is paid on collapse and a rewarded one by OnRewarded.
    if (!Begin(AdTypeRewardedAds, Status::Rewarding) && !Begin(AdTypeInterstitialAds, Status::Crossing)) {
        Alert(AdLoadProblem);
        return false;
    }
    LogInfo("PluginManager>>{0}:{0}", StatusName());
    return true;
}

void AdDirector::ShowInterstitialRewardAd(OutcomeCallback callback) {
    if (!PassGate()) return;
    if (!PluginManager::netAvailable()) {
        Alert(AdUnlockNoNetwork);
        // The callback isn't stored yet, so it is told of the failure directly.
        return Shielded("ShowInterstitialRewardAd", [&] { CallIfSet(callback, false); });
    }
    if (callback) OnInterstitialRewardAction = std::move(callback);
    // Clears what an earlier request left, so that a refusal below doesn't leave an old status
    // that a later collapse would pay for.
    status_ = Status::None;
    if (Begin(AdTypeInterstitialAds, Status::InterstitialReward)) return;
    // The gate reopens after one second but the retries last about five, so an earlier retry may
    // still be waiting. A stopped one never reaches its own removeLoadingView, hence the call
    // here.
    if (retry_.IsRunning()) {
        retry_.Stop();
        hub_.internalSDk()->removeLoadingView();
    }
    retry_ = hub_.StartTask(RetryInterstitial());
}

void AdDirector::RemoveAllAds() {
    for (const AdType type :
         {AdTypeBannerAds, AdTypeCrossPromoAds, AdTypeInterstitialAds, AdTypeNativeAds, AdTypeRewardedAds}) {
        // Only asks for removal; shown_ changes when OnAdsCollapsed arrives.
        hub_.adsPlugin()->RemoveAd(type);
    }
}

bool AdDirector::PassGate() {
    // Reads and closes the gate in one step. Both kinds of reward request share it, so either one
    // blocks the other for a second.
    if (!std::exchange(gateIsOpen_, false)) return false;
    hub_.StartTask(RequestRewardBlock());
    return true;
}

Task AdDirector::RequestRewardBlock() {
    // The guard reopens the gate when the coroutine's frame goes, also if the task is destroyed
    // while it waits.
    const ScopeGuard reopen([this] { gateIsOpen_ = true; });
    co_await WaitSeconds(gateSeconds);
}

bool AdDirector::Begin(AdType type, Status status) {
    // A refusal leaves status_ as it was. OnAdsFailed relies on this to stay at Failed when no
    // replacement begins.
    if (!hub_.adsPlugin()->ShowAd(type)) return false;
    status_ = status;
    return true;
}

Task AdDirector::RetryInterstitial() {
    hub_.internalSDk()->showLoadingView();
    bool began = false;
    for (int tries = 0; tries < retries && !began; ++tries) {
        // Waits first, since the caller has just been refused.
        co_await WaitSeconds(retrySeconds);
        began = Begin(AdTypeInterstitialAds, Status::InterstitialReward);
    }
    hub_.internalSDk()->removeLoadingView();
    if (began) co_return;
    Alert(AdLoadProblem);
    Shielded("TestShowInterstitialRewardAd", [this] { CallIfSet(OnInterstitialRewardAction, false); });
}

void AdDirector::Alert(const char* key) {
    hub_.internalSDk()->popAlertDialog(hub_.GetLocalization(key));
}

const char* AdDirector::StatusName() const {
    static constexpr const char* names[] = {"RequestRewardAdStatusNone", "RequestRewardAdStatusRewarding",
                                            "RequestRewardAdStatusCrossing", "RequestRewardAdStatusFailed",
                                            "RequestInterstitialReward"};
    // The names must stay in the order of the enum: InterstitialReward is 4 and gives the fifth
    // name.
    return names[static_cast<int>(status_)];
}

void AdDirector::OnAdsExpanded(const std::string& message) {
    const auto ad = FromJsonText<AdClass>(message);
    if (CoversTheGame(ad.ad_type)) {
        retry_.Stop();
        // Must be tested before the insert below, so that a repeated message for the same type
        // doesn't pause again.
        if (!CheckAdIsShowed(ad.ad_type)) PauseAudio(true);
    }
    shown_.insert(ad.ad_type);
    // Both events share one shield: if a handler of the first lets an exception out, the second is
    // not raised.
    Shielded("OnAdsShowHandler", [&] {
        OnAdsShowHandler.Raise(ad.ad_type);
        OnAdsShowWithAdIdHandler.Raise(ad.ad_type, ad.ad_id);
    });
}

void AdDirector::OnAdsWillCollapse(const std::string& message) {
    LogInfo("PluginManager>>OnAdsWillCollapse: {}", message);
    const AdType type = FromJsonText<AdClass>(message).ad_type;
    Shielded("OnAdsWillRemoveHandler", [&] { OnAdsWillRemoveHandler.Raise(type); });
}

void AdDirector::OnAdsCollapsed(const std::string& message) {
    LogInfo("PluginManager>>OnAdsCollapsed: {}", message);
    const AdType type = FromJsonText<AdClass>(message).ad_type;
    shown_.erase(type);
    // Settled before anything is called: a callback may fail, or make the next request.
    const Status ended = CoversTheGame(type) ? std::exchange(status_, Status::None) : Status::None;
    if (CoversTheGame(type)) PauseAudio(false);
    if (IsInterstitial(type)) {
        hub_.internalSDk()->removeLoadingView();
        // The outcome is reported at the end of the ad, not at its start. If status_ was None or
        // Failed, nothing is paid.
        if (ended == Status::InterstitialReward)
            ShieldedReward([this] { CallIfSet(OnInterstitialRewardAction, true); });
        if (ended == Status::Crossing) Pay("RewardCross", 1, false);
    }
    // Shielded apart, so a failure in the first event doesn't hold back the second.
    Shielded("OnAdsWillRemoveHandler", [&] { OnAdsWillRemoveHandler.Raise(type); });
    Shielded("OnAdsRemoveHandler", [&] { OnAdsRemoveHandler.Raise(type); });
}

void AdDirector::OnRewarded(const std::string& message) {
    // Cleared before paying, so a collapse that follows finds None and pays nothing more.
    status_ = Status::None;
    const auto reward = FromJsonText<RewardClass>(message);
    LogInfo("PluginManager>>OnRewards:{}", message);
    Pay(reward.item_name, reward.amount, reward.isskipped > 0);
}

void AdDirector::OnAdsFailed(const std::string& message) {
    LogInfo("PluginManager>>OnAdsFailed: {}   curr_status:{}", message, StatusName());
    const auto ad = FromJsonText<AdClass>(message);
    const bool videoFailed = ad.ad_type == AdTypeRewardedAds && ad.error_msg == "VIDEO_PLAYBACK_ERROR";
    // Only these two pairs of type and error text go on; any other failure is just logged.
    if (!videoFailed && !(IsInterstitial(ad.ad_type) && ad.error_msg == "INTERSTITIAL_SHOWING_ERROR")) return;

    LogInfo("PluginManager>>Ad Timeout: {}", ad.error_msg);
    // Failed is set before Begin below, which may replace it with Crossing.
    const Status ended = std::exchange(status_, Status::Failed);
    PauseAudio(false);
    shown_.erase(ad.ad_type);
    // A failed video is replaced by an interstitial, with an alert only if that is refused too. A
    // failed interstitial alerts only if a reward hung on it.
    const bool leftWithNothing = videoFailed ? !Begin(AdTypeInterstitialAds, Status::Crossing)
                                             : ended == Status::InterstitialReward || ended == Status::Crossing;
    if (leftWithNothing) Alert(AdLoadProblem);
    Shielded("OnAdsShowTimeoutHandler", [&] { OnAdsShowTimeoutHandler.Raise(ad.ad_type); });
}

void AdDirector::Pay(const std::string& item, int amount, bool skipped) {
    ShieldedReward([&] {
        // The callback stays stored after the call. If it throws, the event below is not raised.
        CallIfSet(OnAdsRewardAction, item, amount, skipped);
        OnAdsRewardHandler.Raise(item, amount, skipped);
    });
}

}  // namespace vantro
