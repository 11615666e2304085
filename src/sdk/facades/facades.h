// The SDK as the game and its scripts use it: one plain object for each module, all of it behind the gate.
//
// Declared here is what C++ calls. Each description is the whole table.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/math.h"
#include "sdk/sdk_types.h"

namespace vantro {

struct AdsManagerScript {
    static void Describe(Description<AdsManagerScript>& type);

    void SetGameObjectName(const std::string& name);
    bool ShowAd(AdType type);  // True when the SDK began to show it.
    void RemoveAd(AdType type);
    Vector2 GetBannerSize();
};

// A facade that can save a picture, and tells the object registered with it how that went.
class PictureSaver {
protected:
    void Register(const std::string& name);
    std::optional<std::string> SavePicture(const std::string& folder, const std::optional<Bytes>& picture) const;

private:
    std::string objectName_;
};

struct InternalSDKManagerScript : PictureSaver {
    static void Describe(Description<InternalSDKManagerScript>& type);

    void setGameObjectNameForInternal(const std::string& name) { Register(name); }
    void popAlertDialog(const std::string& message);
    void makeToast(const std::string& text);
    bool checkNetworkAvailable();
    void rateUs();
    void showLoadingView();
    void removeLoadingView();
    bool isTestMode();
    bool hasNotch();
    std::string getMainAppUrls();
    void startToCheckMicrophone();
    void stopCheckingMicrophone();
};

struct ShareControllerScript : PictureSaver {
    static void Describe(Description<ShareControllerScript>& type);

    void SetGameObjectNameForShare(const std::string& name) { Register(name); }
};

struct NewsBlastScript {
    static void Describe(Description<NewsBlastScript>& type);

    void SetGameObjectNameForNB(const std::string& name);
};

struct RateToolScript {
    static void Describe(Description<RateToolScript>& type);

    void SetGameObjectNameForRT(const std::string& name);
    bool HasRated();
};

struct RuntimePermissionScript {
    static void Describe(Description<RuntimePermissionScript>& type);

    void setGameObjectName(const std::string& name);
    void requestRuntimePermissions(int requestCode, PERMISSION permission);
};

struct MoreGameManagerScript {
    static void Describe(Description<MoreGameManagerScript>& type);

    void setGameObjectNameForMGM(const std::string& name);
    std::optional<std::vector<std::string>> getIconsPath();
    std::string getButtonImagePath();
    void clickedMoreGameButton(int index);
    void moreGameIconChanged(int index);
};

struct AnalyticsSDKScript {
    static void Describe(Description<AnalyticsSDKScript>& type);

    void SendEvent(const std::string& action, const std::string& label);
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& data);
    void SendScreenEvent(const std::string& screenName);
    void SendSubAppName(const std::string& name);
};

}  // namespace vantro
