// Passes the SDK's messages that are not about ads on to the callbacks and events that the game has set.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/reflect/event.h"

namespace vantro {

class PluginManager;

struct DeviceRouter {
    using TextCallback = std::function<void(const std::string&)>;

    // Its callbacks and messages, as members of the hub.
    static void DescribeOn(Description<PluginManager>& type);

    // Each is called once and then forgotten.
    TextCallback onNetworkIsReady;
    TextCallback onUserDataIsReady;

    std::function<void(int level)> OnBlowing;
    std::function<void()> OnBlowSuccessfully;
    TextCallback OnBlowFailed;
    TextCallback OnRestoreUserSuccess;
    TextCallback OnRestoreUserFail;
    TextCallback OnPickImageFromAlbum;
    std::function<void(Texture2D*)> OnPickTextureFromAlbum;
    std::function<void(bool granted, const std::string& requestCode)> OnPermissionAction;
    std::function<void(bool needed)> OnUpgradeAction;

    Event<> OnImageSaveSuccessed;
    Event<> OnImageSaveFailed;
    Event<> OnShareDidSuccessed;
    Event<> OnShareDidFailed;

    bool newsblastIsShow = false;
    bool isShowRate = false;
};

}  // namespace vantro
