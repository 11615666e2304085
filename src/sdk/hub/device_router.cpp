/*
 * Binds the names of the SDK's messages to handlers on the hub, and describes to scripts the
 * callbacks, events and flags that those handlers use. DescribeOn is the entry: it describes the
 * members, then has DescribeMessages add one method for each message. A handler gets the hub and
 * the message's text, and ends in a callback, an event or a flag. The two readiness callbacks go
 * through CallOnce, which clears them; nothing here clears the others, so they serve every later
 * message too.
 */
#include "sdk/hub/device_router.h"

#include "engine/base/callback.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/json.h"
#include "sdk/hub/picture_file.h"
#include "sdk/hub/plugin_manager.h"
#include "sdk/hub/sdk_messages.h"

namespace vantro {
namespace {

using Text = const std::string&;

// A record without a state reaches no callback. "OK" passes the volume on and "BLOWED" reports
// success, and neither stops the check here. Whatever else counts as a failure.
void OnMicrophoneStatus(PluginManager& hub, Text message) {
    LogInfo("PluginManager>>MicrophoneStatusInfo: {}", message);
    const auto status = FromJsonText<MicrophoneStatus>(message);
    LogInfo("PluginManager>>info.volume: {}", status.volume);
    if (status.state.empty()) return;
    LogInfo("PluginManager>>info.state: {}", status.state);
    if (status.state == "OK") return CallIfSet(hub.OnBlowing, status.volume);
    if (status.state == "BLOWED") return CallIfSet(hub.OnBlowSuccessfully);
    LogInfo("PluginManager>>info.error: {}", status.error);
    // Stopped before the game hears of the failure, so that a callback which starts a new check
    // does not have that one stopped.
    hub.internalSDk()->stopCheckingMicrophone();
    CallIfSet(hub.OnBlowFailed, status.error);
}

void OnPicturePicked(PluginManager& hub, Text message) {
    // An empty message means that there is no picture. Only the texture callback hears of it, as
    // null; the path callback is not called.
    if (message.empty()) return CallIfSet(hub.OnPickTextureFromAlbum, nullptr);
    std::string path = FromJsonText<PickImageFinished>(message).path;
    // Turns "/a//b" into "/a/b": the pair is found at 2, one slash is erased, and the search goes
    // on from 3, behind the slash that stays.
    for (size_t at = path.find("//"); at != std::string::npos; at = path.find("//", at + 1)) path.erase(at, 1);
    CallIfSet(hub.OnPickImageFromAlbum, path);
    // Asked first, so that the file is not read and decoded when nobody wants the texture.
    if (hub.OnPickTextureFromAlbum) CallIfSet(hub.OnPickTextureFromAlbum, ReadPictureFile(path).Get());
}

// One that is stored meanwhile is forgotten too, so a callback that asks again cannot make the SDK answer for ever.
void CallOnce(DeviceRouter::TextCallback& callback, Text text) {
    // Runs when the scope is left, so the callback is cleared after its call, also when it throws.
    const ScopeGuard forget([&] { callback = nullptr; });
    CallIfSet(callback, text);
}

// A message finds its handler by the name given here, so each name must stay as the sender spells
// it, odd spelling included.
void DescribeMessages(Description<PluginManager>& type) {
    using Hub = PluginManager;
    // Takes a plain function pointer, so the lambdas below can capture nothing; what they need
    // comes through the hub.
    const auto on = [&](const char* message, void (*handler)(Hub&, Text)) { type.Method(message, handler).Native(); };
    on("OnNetworkIsReady", [](Hub& hub, Text text) { CallOnce(hub.onNetworkIsReady, text); });
    on("OnUserDataIsReady", [](Hub& hub, Text text) { CallOnce(hub.onUserDataIsReady, text); });
    on("OnRestoreUserDataSuccessfully", [](Hub& hub, Text text) { CallIfSet(hub.OnRestoreUserSuccess, text); });
    on("OnRestoreUserDataFailed", [](Hub& hub, Text text) { CallIfSet(hub.OnRestoreUserFail, text); });
    on("NBViewDidShow", [](Hub& hub, Text) { hub.newsblastIsShow = true; });
    // Three ways to learn that the view is not on the screen; all lead to the same flag.
    for (const char* message : {"NBViewDidNotShow", "NBViewDidClickCancel", "viewDidClickOK"}) {
        on(message, [](Hub& hub, Text) { hub.newsblastIsShow = false; });
    }
    on("willShowStoreProductViewController", [](Hub& hub, Text) { hub.isShowRate = true; });
    on("dismissedStoreProductViewController", [](Hub& hub, Text) { hub.isShowRate = false; });
    on("MicrophoneStatusInfo", &OnMicrophoneStatus);
    on("OnShareSuccessed", [](Hub& hub, Text) { hub.OnShareDidSuccessed.Raise(); });
    on("OnShareFailed", [](Hub& hub, Text) { hub.OnShareDidFailed.Raise(); });
    on("OnSaveImageSuccessed", [](Hub& hub, Text) { hub.OnImageSaveSuccessed.Raise(); });
    on("OnSaveImageFailed", [](Hub& hub, Text) { hub.OnImageSaveFailed.Raise(); });
    on("OnPickImageFinished", &OnPicturePicked);
    // Granted and denied share one callback and differ in its first argument. The text is handed
    // on unchanged as the request code.
    on("onPermissionGranted", [](Hub& hub, Text code) { CallIfSet(hub.OnPermissionAction, true, code); });
    on("onPermissionDenied", [](Hub& hub, Text code) { CallIfSet(hub.OnPermissionAction, false, code); });
    // Only the exact text "true" asks for an upgrade; "True" or an empty text gives false.
    on("OnNeedUpgradeVersion", [](Hub& hub, Text text) { CallIfSet(hub.OnUpgradeAction, text == "true"); });
}

}  // namespace

// The description is the hub's but the members are this base's, which works because PluginManager
// derives from DeviceRouter.
void DeviceRouter::DescribeOn(Description<PluginManager>& type) {
    type.Field("OnBlowing", &DeviceRouter::OnBlowing).Transient();
    type.Field("OnBlowSuccessfully", &DeviceRouter::OnBlowSuccessfully).Transient();
    type.Field("OnBlowFailed", &DeviceRouter::OnBlowFailed).Transient();
    type.Field("OnRestoreUserSuccess", &DeviceRouter::OnRestoreUserSuccess).Transient();
    type.Field("OnRestoreUserFail", &DeviceRouter::OnRestoreUserFail).Transient();
    type.Field("OnPickImageFromAlbum", &DeviceRouter::OnPickImageFromAlbum).Transient();
    type.Field("OnPickTextureFromAlbum", &DeviceRouter::OnPickTextureFromAlbum).Transient();
    type.Field("OnPermissionAction", &DeviceRouter::OnPermissionAction).Transient();
    type.Field("OnUpgradeAction", &DeviceRouter::OnUpgradeAction).Transient();
    type.Event("OnImageSaveSuccessed", &DeviceRouter::OnImageSaveSuccessed);
    type.Event("OnImageSaveFailed", &DeviceRouter::OnImageSaveFailed);
    type.Event("OnShareDidSuccessed", &DeviceRouter::OnShareDidSuccessed);
    type.Event("OnShareDidFailed", &DeviceRouter::OnShareDidFailed);
    // Scripts can only read the two flags; the message handlers above set them.
    type.Field("newsblastIsShow", &DeviceRouter::newsblastIsShow).ReadOnly();
    type.Field("isShowRate", &DeviceRouter::isShowRate).ReadOnly();
    DescribeMessages(type);
}

}  // namespace vantro
