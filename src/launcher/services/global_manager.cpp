/*
 * Applies the frame rate and touch setting on waking, and turns a return to the foreground into an
 * event and perhaps an interstitial. The return arrives as a message, from the device or, without
 * an SDK, posted by OnApplicationPause to the object's own name, so both ways end in
 * OnApplicationWillEnterForeground. GlobalMessageManager only claims its place as a singleton.
 */
#include "launcher/services/global_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/java/object_message_channel.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/singleton.h"
#include "engine/script/script_event.h"
#include "sdk/facades/gate.h"
#include "sdk/hub/plugin_manager.h"

namespace vantro {
namespace {

// Serves both to register the method and to post the message, so the two names cannot drift apart.
constexpr char resumeMessage[] = "OnApplicationWillEnterForeground";

}  // namespace

void GlobalManager::Describe(Description<GlobalManager>& type) {
    type.Name("GlobalManager").Base<Component>();
    type.StaticProperty("Instance", &Instance);
    type.Field("frameRate", &GlobalManager::frameRate);
    type.Field("multiTouchEnabled", &GlobalManager::multiTouchEnabled);
    type.Field("resumeShowAd", &GlobalManager::resumeShowAd);
    ScriptEvent::DescribeAssignable(type, "onAppResume", &GlobalManager::onAppResume);
    ScriptEvent::DescribeAssignable(type, "onInterstitialWillShow", &GlobalManager::onInterstitialWillShow);
    type.Method(resumeMessage, &GlobalManager::OnApplicationWillEnterForeground).Native();
}

GlobalManager& GlobalManager::Instance() {
    return Singleton<GlobalManager>::GetOrCreate();
}

void GlobalManager::Awake() {
    // An instance whose claim is refused leaves the clock and input settings alone.
    if (!Singleton<GlobalManager>::Claim(*this, "[GlobalManager]")) return;
    Service<Clock>().targetFrameRate = frameRate;
    Service<Input>().multiTouchEnabled = multiTouchEnabled;
}

// Where no SDK sends the message, a window that comes back does.
void GlobalManager::OnApplicationPause(bool paused) {
    if (!paused && !HasSdk()) Service<ObjectMessageChannel>().GetMailbox()->Post({Name(), resumeMessage, ""});
}

void GlobalManager::OnApplicationWillEnterForeground() {
    // Raised before the checks on ads, so listeners hear of a return even when no ad follows.
    onAppResume.Raise();
    if (!resumeShowAd) return;
    PluginManager& hub = PluginManager::Instance();
    // With `showBannerSceneIdx` at 2, scene 1 rules an ad out, while scene 2 lets the other checks
    // decide.
    const bool sceneAllowsAds = Service<SceneManager>().ActiveBuildIndex() >= hub.showBannerSceneIdx;
    if (!hub.CanShowAdOnResume() || !sceneAllowsAds || hub.CheckScreenAdIsShowed()) return;
    LogInfo("OnApplicationWillEnterForeground: will show interstitial.");
    // The event waits for ShowAd to return true; the log line above comes earlier and does not
    // prove that an ad began.
    if (hub.adsPlugin()->ShowAd(AdType::AdTypeInterstitialAds)) onInterstitialWillShow.Raise();
}

void GlobalMessageManager::Describe(Description<GlobalMessageManager>& type) {
    type.Name("GlobalMessageManager").Base<Component>().Native();
}

GlobalMessageManager& GlobalMessageManager::Instance() {
    return Singleton<GlobalMessageManager>::GetOrCreate();
}

void GlobalMessageManager::Awake() {
    Singleton<GlobalMessageManager>::Claim(*this, "[GlobalMessageManager]");
}

}  // namespace vantro
