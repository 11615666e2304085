// The hub of the SDK bridge, on the object "[PluginManager]" for the whole run. It owns one of each facade and gives
// the SDK its object's name, so that the SDK's answers arrive here. Each of its bases does one of its jobs.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sdk/facades/facades.h"
#include "sdk/hub/ad_director.h"
#include "sdk/hub/alert_texts.h"
#include "sdk/hub/device_router.h"

namespace vantro {

class PluginManager : public Component, public AdDirector, public DeviceRouter, public AlertTexts {
public:
    PluginManager() : AdDirector(*this) {}

    static void Describe(Description<PluginManager>& type);

    static PluginManager& Instance();
    static bool netAvailable();
    static bool isWifi();

    // Each is made when it is first asked for.
    std::shared_ptr<InternalSDKManagerScript> internalSDk();
    std::shared_ptr<AdsManagerScript> adsPlugin();
    std::shared_ptr<ShareControllerScript> sharePlugin();
    std::shared_ptr<NewsBlastScript> newsBlast();
    std::shared_ptr<RateToolScript> rateTool();
    std::shared_ptr<RuntimePermissionScript> permissiom();
    std::shared_ptr<AnalyticsSDKScript> analyticsPlugin() { return analytics_; }
    std::shared_ptr<MoreGameManagerScript> moreGame() { return moreGame_; }

    // Signals that the game is ready. The SDK's answer calls `callback`; off the phone we answer in the next frame.
    void AddNetworkCheckCallBack(TextCallback callback);

protected:
    void Awake() override;

private:
    template <class Facade>
    std::shared_ptr<Facade> Registered(std::shared_ptr<Facade>& facade, void (Facade::*setName)(const std::string&));
    void NotifyVantroIsReady();
    void QuitGame();

    std::shared_ptr<InternalSDKManagerScript> internal_;
    std::shared_ptr<AdsManagerScript> ads_;
    std::shared_ptr<ShareControllerScript> share_;
    std::shared_ptr<NewsBlastScript> news_;
    std::shared_ptr<RateToolScript> rate_;
    std::shared_ptr<RuntimePermissionScript> permission_;
    std::shared_ptr<AnalyticsSDKScript> analytics_ = std::make_shared<AnalyticsSDKScript>();
    std::shared_ptr<MoreGameManagerScript> moreGame_ = std::make_shared<MoreGameManagerScript>();
};

}  // namespace vantro
