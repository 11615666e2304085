/*
 * Plays the part of the advertising SDK against the hub: Ready decides which showAd requests
 * succeed, and Ad delivers the messages that follow a shown ad. The hub's requests are read back
 * with sdk::TakeCalls, and what its script callbacks were told with TakeHeard. Both lists are
 * emptied by reading, so each check covers only what happened since the one before.
 */
#include "engine/audio/audio_listener.h"
#include "engine/scene/scene_manager.h"
#include "sdk_test.h"

namespace vantro {
namespace {

constexpr int banner = 2720;
constexpr int interstitial = 2722;
constexpr int video = 2724;

class AdsTest : public SdkTest {
protected:
    // The error text goes into the JSON unescaped, so it must hold no quotes or backslashes.
    void Ad(const char* message, int type, const char* error = "") {
        Receive(message, fmt::format(R"({{"ad_type": {}, "ad_id": "id", "error_msg": "{}"}})", type, error));
    }
    // The answer is tied to the argument as well as the method, so one type can be ready while
    // another is refused.
    static void Ready(int type) { sdk::Answer(fmt::format("showAd({})", type), "true"); }
    static bool RequestReward() { return Eval<bool>("hub:ShowRewardAdOrShowCrossIfRewardNotReady(Note)"); }
    static bool IsSilent() { return Service<AudioListener>().IsPaused(); }

    // Runs after each test of this fixture, so a test that leaves the game muted fails even if it
    // never looks at the sound.
    void TearDown() override { EXPECT_FALSE(IsSilent()); }
};

TEST_F(AdsTest, AVideoPaysOnceAndSilencesTheGameWhileItPlays) {
    RunLua(R"(for _, name in ipairs{'Show', 'ShowWithAdId', 'WillRemove', 'Remove'} do
                  hub['OnAds' .. name .. 'Handler']:AddListener(function(...) Note(name, ...) end) end)");
    Ready(video);
    EXPECT_TRUE(RequestReward());
    Ad("OnAdsExpanded", video);
    EXPECT_TRUE(IsSilent() && Eval<bool>("hub:CheckScreenAdIsShowed()"));
    // The number 1 in isskipped arrives in the callback as true.
    Receive("OnRewarded", R"({"item_name": "gems", "amount": 3, "isskipped": 1})");
    Ad("OnAdsWillCollapse", video);
    Ad("OnAdsCollapsed", video);
    EXPECT_THAT(TakeHeard(), ElementsAre("Show 2724", "ShowWithAdId 2724 id", "gems 3 true", "WillRemove 2724",
                                         "WillRemove 2724", "Remove 2724"));
}

TEST_F(AdsTest, AFailedVideoFallsBackToAnInterstitialThatPaysOnce) {
    Ready(video);
    Ready(interstitial);
    RequestReward();
    Ad("OnAdsExpanded", video);
    // This error leaves the sound off even though it names the video; the playback error below
    // brings it back.
    Ad("OnAdsFailed", video, "INTERSTITIAL_SHOWING_ERROR");
    EXPECT_TRUE(IsSilent());
    Ad("OnAdsFailed", video, "VIDEO_PLAYBACK_ERROR");
    EXPECT_FALSE(IsSilent());
    EXPECT_THAT(sdk::TakeCalls(), ElementsAre("showAd(2724)", "showAd(2722)"));
    Ad("OnAdsExpanded", interstitial);
    Ad("OnAdsCollapsed", interstitial);
    // A repeated closing message must not pay again.
    Ad("OnAdsCollapsed", interstitial);
    EXPECT_THAT(TakeHeard(), ElementsAre("RewardCross 1 false"));
}

TEST_F(AdsTest, AFailedInterstitialPaysNothing) {
    RunLua("hub.OnAdsShowTimeoutHandler:AddListener(function(type) Note('timeout', type) end)");
    Ready(interstitial);
    // With only the interstitial ready, the video is asked for first and refused, and the request
    // still counts as accepted.
    EXPECT_TRUE(RequestReward());
    Ad("OnAdsExpanded", interstitial);
    Ad("OnAdsFailed", interstitial, "INTERSTITIAL_SHOWING_ERROR");
    EXPECT_THAT(sdk::TakeCalls(),
                ElementsAre("showAd(2724)", "showAd(2722)", HasSubstr("popAlertDialog(\"There is no")));
    Ad("OnAdsCollapsed", interstitial);
    EXPECT_THAT(TakeHeard(), ElementsAre("timeout 2722"));
}

TEST_F(AdsTest, AnInterstitialIsRetriedFiveTimesASecondApart) {
    RunLua("hub:ShowInterstitialRewardAd(Note)");
    EXPECT_THAT(sdk::TakeCalls(), ElementsAre("showAd(2722)", "showLoadingView()"));
    // The first attempt is made at once, and 4.5 seconds hold the retries at 1, 2, 3 and 4. The
    // fifth falls in the next 3 seconds, after which the hub gives up, closes the loading view and
    // reports false.
    StepSeconds(4.5);
    EXPECT_THAT(sdk::TakeCalls(), testing::ElementsAreArray(std::vector<std::string>(4, "showAd(2722)")));
    StepSeconds(3);
    EXPECT_THAT(sdk::TakeCalls(), ElementsAre("showAd(2722)", "closeLoadingView()", HasSubstr("popAlertDialog")));
    EXPECT_THAT(TakeHeard(), ElementsAre("false"));

    RunLua("hub:ShowInterstitialRewardAd(function(paid) Note(paid) error('broken') end)");
    // The first attempt has already been refused, so the retry after one second succeeds and no
    // third call may follow.
    Ready(interstitial);
    StepSeconds(3);
    EXPECT_THAT(sdk::TakeCalls(), Contains("showAd(2722)").Times(2));
    Ad("OnAdsExpanded", interstitial);
    Ad("OnAdsCollapsed", interstitial);
    EXPECT_THAT(TakeHeard(), ElementsAre("true"));
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("PluginManager>>OnAdsRewardHandler 处理中有异常:")));
}

TEST_F(AdsTest, ARequestIsRefusedWithinASecondOfAnotherAndWithoutANetwork) {
    Ready(video);
    EXPECT_TRUE(RequestReward());
    StepSeconds(0.9);
    EXPECT_FALSE(RequestReward());
    // Exactly one second after the accepted request. The refused one at 0.9 neither reaches the
    // SDK nor restarts the interval.
    StepSeconds(0.1);
    EXPECT_TRUE(RequestReward());
    EXPECT_EQ(sdk::TakeCalls().size(), 2u);

    // Lets the interval pass, so that the missing network is the only reason left to refuse.
    StepSeconds(1);
    Service<Network>().forced = Reachability::None;
    RunLua("hub:ShowInterstitialRewardAd(Note)");
    EXPECT_THAT(sdk::TakeCalls(), ElementsAre(HasSubstr("online")));
    EXPECT_THAT(TakeHeard(), ElementsAre("false"));
}

TEST_F(AdsTest, TheBannerIsAskedForOnceAfterTheLaunchScene) {
    StepSeconds(2);
    EXPECT_THAT(sdk::TakeCalls(), IsEmpty());
    Service<SceneManager>().LoadScene("sandbox");
    StepSeconds(2);
    EXPECT_THAT(sdk::TakeCalls(), ElementsAre("showAd(2720)"));
    Ad("OnAdsExpanded", banner);
    // A banner counts as a shown ad but not as one that covers the screen.
    EXPECT_TRUE(Eval<bool>("hub:CheckAdIsShowed(AdType.AdTypeBannerAds) and not hub:CheckScreenAdIsShowed()"));
}

}  // namespace
}  // namespace vantro
