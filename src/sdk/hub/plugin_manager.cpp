/*
 * Describes the hub to scripts, finds or makes its one instance, and creates most of the SDK's
 * facades on demand. Six getters go through Registered, which makes a facade, has it tell the SDK
 * this object's name, and keeps it for later calls. Awake claims the singleton before it asks for
 * the internal facade, so only the accepted hub registers there. Signalling readiness and quitting
 * also pass through here, each with another way for runs without the phone's SDK.
 */
#include "sdk/hub/plugin_manager.h"

#include "engine/base/log.h"
#include "engine/base/profile.h"
#include "engine/java/object_message_channel.h"
#include "engine/platform/application.h"
#include "engine/scene/singleton.h"
#include "sdk/facades/gate.h"
#include "sdk/hub/reachability.h"

namespace vantro {

void PluginManager::Describe(Description<PluginManager>& type) {
    using Hub = PluginManager;
    type.Name("PluginManager").Base<Component>();
    type.StaticProperty("Instance", &Hub::Instance);
    type.StaticProperty("netAvailable", &Hub::netAvailable);
    type.StaticProperty("isWifi", &Hub::isWifi);
    type.Field("supportLocalization", &Hub::supportLocalization);
    type.Field("english", &Hub::english).Native();
    type.Field("chinese", &Hub::chinese).Native();
    type.Property("internalSDk", &Hub::internalSDk);
    type.Property("adsPlugin", &Hub::adsPlugin);
    type.Property("sharePlugin", &Hub::sharePlugin);
    type.Property("newsBlast", &Hub::newsBlast);
    type.Property("rateTool", &Hub::rateTool);
    type.Property("permissiom", &Hub::permissiom);
    type.Property("analyticsPlugin", &Hub::analyticsPlugin);
    type.Property("moreGame", &Hub::moreGame);
    type.Method("SetLanguage", &Hub::SetLanguage);
    type.Method("AddNetworkCheckCallBack", &Hub::AddNetworkCheckCallBack);
    // Only stores the callback: unlike AddNetworkCheckCallBack, it signals nothing to the SDK.
    type.Method("AddUserDataCallBack",
                [](Hub& hub, TextCallback callback) { hub.onUserDataIsReady = std::move(callback); });
    // This and the methods below use the getters, so the first call may also make and register the
    // facade.
    type.Method("RateUs", [](Hub& hub) { hub.internalSDk()->rateUs(); });
    type.Method("HasRated", [](Hub& hub) { return hub.rateTool()->HasRated(); });
    type.Method("StartToCheckMicrophone", [](Hub& hub) { hub.internalSDk()->startToCheckMicrophone(); });
    type.Method("StopCheckingMicrophone", [](Hub& hub) { hub.internalSDk()->stopCheckingMicrophone(); });
    type.Method("RequestPermission", [](Hub& hub) {
        constexpr int storageRequest = 100;
        hub.permissiom()->requestRuntimePermissions(storageRequest, PERMISSION::kWriteExternalStorage);
    });
    type.Method("QuitGame", &Hub::QuitGame);
    // The two bases add their own members to the same description, so scripts see one flat object.
    AdDirector::DescribeOn(type);
    DeviceRouter::DescribeOn(type);
}

PluginManager& PluginManager::Instance() {
    return Singleton<PluginManager>::GetOrCreate();
}

// Indirect counts as well, and it is also the answer when the interfaces cannot be listed. True is
// therefore no promise of a connection.
bool PluginManager::netAvailable() {
    return Service<Network>().Current() != Reachability::None;
}

bool PluginManager::isWifi() {
    return Service<Network>().Current() == Reachability::LocalArea;
}

void PluginManager::Awake() {
    // A hub that fails the claim leaves here, before it can start a second banner task or give the
    // SDK its name.
    if (!Singleton<PluginManager>::Claim(*this, "[PluginManager]")) return;
    if (autoShowBanner) StartTask(ShowBannerAfterLaunch());
    // Called for its effect alone: it makes the facade and registers this object's name.
    internalSDk();
}

// Kept only once the SDK has the name, so that a module that was not ready is told again.
template <class Facade>
std::shared_ptr<Facade> PluginManager::Registered(std::shared_ptr<Facade>& facade,
                                                  void (Facade::*setName)(const std::string&)) {
    if (!facade) {
        const auto made = std::make_shared<Facade>();
        // The name is read only when a facade is made, so renaming the object later does not reach
        // a facade that is already kept.
        std::invoke(setName, made, Name());
        facade = made;
    }
    return facade;
}

std::shared_ptr<InternalSDKManagerScript> PluginManager::internalSDk() {
    return Registered(internal_, &InternalSDKManagerScript::setGameObjectNameForInternal);
}

std::shared_ptr<AdsManagerScript> PluginManager::adsPlugin() {
    return Registered(ads_, &AdsManagerScript::SetGameObjectName);
}

std::shared_ptr<ShareControllerScript> PluginManager::sharePlugin() {
    return Registered(share_, &ShareControllerScript::SetGameObjectNameForShare);
}

std::shared_ptr<NewsBlastScript> PluginManager::newsBlast() {
    return Registered(news_, &NewsBlastScript::SetGameObjectNameForNB);
}

std::shared_ptr<RateToolScript> PluginManager::rateTool() {
    return Registered(rate_, &RateToolScript::SetGameObjectNameForRT);
}

std::shared_ptr<RuntimePermissionScript> PluginManager::permissiom() {
    return Registered(permission_, &RuntimePermissionScript::setGameObjectName);
}

void PluginManager::AddNetworkCheckCallBack(TextCallback callback) {
    // Stored before the signal, so that an answer that comes at once finds it.
    onNetworkIsReady = std::move(callback);
    NotifyVantroIsReady();
    if (Service<Profile>().IsMobile()) return;
    // Stands in for the SDK's answer off the phone: it uses the same message name, so it takes the
    // same path through CallOnce, with an empty text.
    Service<ObjectMessageChannel>().GetMailbox()->Post({Name(), "OnNetworkIsReady", ""});
}

// The ads facade is asked for first, so that it is registered before the SDK hears that the game
// is ready. An Error from either step is logged and goes no further, so the caller still gets to
// post its own answer.
void PluginManager::NotifyVantroIsReady() {
    try {
        adsPlugin();
        ZarnSDK::vantroIsReady();
    } catch (const Error&) {
        LogInfo("Something is wrong while atempt to notify vantro is ready ");
    }
}

void PluginManager::QuitGame() {
    // The return keeps the two ways of quitting apart: with an activity Java ends the game,
    // otherwise the engine does.
    if (HasSdk() && AndroidHelper::HasActivity()) return GameActivity::quitGame();
    Service<Application>().Quit();
}

}  // namespace vantro
