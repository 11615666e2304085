// The hub's ad logic: the banner, which ads are on the screen, the two ways of earning a reward, and silence while an
// ad covers the game.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/reflect/event.h"
#include "engine/scene/task_runner.h"
#include "sdk/sdk_types.h"

namespace vantro {

class PluginManager;

class AdDirector {
public:
    using RewardCallback = std::function<void(const std::string& item, int amount, bool skipped)>;
    using OutcomeCallback = std::function<void(bool success)>;

    explicit AdDirector(PluginManager& hub) : hub_(hub) {}

    // Its operations, callbacks and messages, as members of the hub.
    static void DescribeOn(Description<PluginManager>& type);

    bool autoShowBanner = true;
    int showBannerSceneIdx = 1;  // The lowest scene build index at which ads appear unasked.

    RewardCallback OnAdsRewardAction;
    OutcomeCallback OnInterstitialRewardAction;
    Event<const std::string&, int, bool> OnAdsRewardHandler;
    Event<AdType> OnAdsShowHandler;
    Event<AdType, const std::string&> OnAdsShowWithAdIdHandler;
    Event<AdType> OnAdsWillRemoveHandler;  // Before the ad goes, and again when it has gone.
    Event<AdType> OnAdsRemoveHandler;
    Event<AdType> OnAdsShowTimeoutHandler;

    // A rewarded video, or else an interstitial that counts as one. True when either began.
    bool ShowRewardAdOrShowCrossIfRewardNotReady(RewardCallback callback);
    // An interstitial as the price of a reward; one that is not ready is tried for a while.
    void ShowInterstitialRewardAd(OutcomeCallback callback);

    bool CheckAdIsShowed(AdType type) const { return shown_.contains(type); }
    bool CheckScreenAdIsShowed() const { return shown_.size() > shown_.count(AdType::AdTypeBannerAds); }
    bool CanShowAdOnResume() const { return true; }
    void RemoveAllAds();

protected:
    Task ShowBannerAfterLaunch();

private:
    enum class RequestRewardAdStatus { None, Rewarding, Crossing, Failed, InterstitialReward };
    using Status = RequestRewardAdStatus;

    bool PassGate();
    Task RequestRewardBlock();
    // Asks for the ad; if it begins, the request is waiting for that.
    bool Begin(AdType type, Status status);
    Task RetryInterstitial();
    void Alert(const char* key);
    const char* StatusName() const;

    void OnAdsExpanded(const std::string& message);
    void OnAdsWillCollapse(const std::string& message);
    void OnAdsCollapsed(const std::string& message);
    void OnRewarded(const std::string& message);
    void OnAdsFailed(const std::string& message);
    void Pay(const std::string& item, int amount, bool skipped);

    PluginManager& hub_;
    std::set<AdType> shown_;
    Status status_ = Status::None;
    bool gateIsOpen_ = true;
    TaskHandle retry_;
};

}  // namespace vantro
