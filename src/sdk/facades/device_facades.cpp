/*
 * Carries picture saving, sharing, news, rating and runtime permissions from scripts and C++ to
 * the device and permission adapters. PictureSaver holds the one piece of state, the name of the
 * object to tell about a save, so Register has to come before SavePicture for a listener to hear
 * the result. The other facades only pass calls through the gate or drop arguments that the
 * adapter doesn't take.
 */
#include "engine/scene/messages.h"
#include "engine/scene/scene.h"
#include "sdk/facades/facades.h"
#include "sdk/facades/gate.h"

namespace vantro {

using Device = TolvInternalAdapter;

void PictureSaver::Register(const std::string& name) {
    // Kept outside the gate, because SavePicture looks the listener up by this name itself.
    objectName_ = name;
    Gated(Device::setGameObjName, name);
}

std::optional<std::string> PictureSaver::SavePicture(const std::string& folder,
                                                     const std::optional<Bytes>& picture) const {
    // Without an SDK nothing is saved and the listener gets no message, not even the one for
    // failure.
    if (!HasSdk()) return std::nullopt;
    std::optional<std::string> path = Device::saveImageToAlbum(folder, picture);
    // The object is looked up by name at each save, not held, so one that has gone since Register
    // is skipped. An empty name means that nobody registered, and no search is made.
    if (GameObject* listener = objectName_.empty() ? nullptr : Service<Scene>().Find(objectName_)) {
        SendMessage(*listener, path ? "OnSaveImageSuccessed" : "OnSaveImageFailed",
                    path ? "saved successfully" : "saved failed");
    }
    return path;
}

// Every share is a mail with a picture.
void ShareControllerScript::Describe(Description<ShareControllerScript>& type) {
    using Self = ShareControllerScript;
    type.Name("ShareControllerScript").Constructor<>();
    type.Method("SetGameObjectNameForShare", &Self::SetGameObjectNameForShare);
    Forward(type, "ShareToEmail", Device::sendEmailAndFilePic);
    // The three names behave alike: scripts give two arguments, and an empty text fills the first
    // place of sendEmailAndFilePic. ShareToEmail above takes all the adapter's arguments from the
    // script.
    for (const char* name : {"ShareToAll", "ShareToFacebook", "ShareToTwitter"}) {
        type.Method(name, [](Self&, const std::string& message, const std::string& picturePath) {
            Gated(Device::sendEmailAndFilePic, "", message, picturePath);
        });
    }
    // The argument order differs from saveToAlbum in InternalSDKManagerScript, and this one
    // returns the path. The length is ignored, as the bytes carry their own.
    type.Method("SaveImage", [](Self& self, const std::string& folder, const std::optional<Bytes>& picture,
                                int /*length*/) { return self.SavePicture(folder, picture); });
}

void NewsBlastScript::Describe(Description<NewsBlastScript>& type) {
    using Self = NewsBlastScript;
    type.Name("NewsBlastScript").Constructor<>();
    type.Method("SetGameObjectNameForNB", &Self::SetGameObjectNameForNB);
    type.Method("StartNews", [](Self&, bool /*isDebugMode*/) { Gated(Device::doNewsBlast); });
    type.Method("CancelShowNewsBlast", [](Self&) {});
}

void NewsBlastScript::SetGameObjectNameForNB(const std::string& name) {
    // The same adapter operation that PictureSaver::Register and RateToolScript use; there is none
    // just for news.
    Gated(Device::setGameObjName, name);
}

void RateToolScript::Describe(Description<RateToolScript>& type) {
    using Self = RateToolScript;
    type.Name("RateToolScript").Constructor<>();
    type.Method("SetGameObjectNameForRT", &Self::SetGameObjectNameForRT);
    // Both arguments are accepted and dropped, since rateUs takes none.
    type.Method("RateForID", [](Self&, const Value& /*id*/, const Value& /*message*/) { Gated(Device::rateUs); });
    type.Method("HasRated", &Self::HasRated);
    Forward(type, "OpenUrl", Device::openUrl);
}

void RateToolScript::SetGameObjectNameForRT(const std::string& name) {
    Gated(Device::setGameObjName, name);
}

bool RateToolScript::HasRated() {
    return Gated(Device::isRated);
}

void RuntimePermissionScript::Describe(Description<RuntimePermissionScript>& type) {
    using Self = RuntimePermissionScript;
    type.Name("RuntimePermissionScript").Constructor<>();
    // Hands out the one facade kept in the service, whereas the constructor described above makes
    // separate ones. The local struct gives that service a type of its own.
    type.StaticMethod("getInstance", [] {
        struct Shared {
            std::shared_ptr<Self> facade = std::make_shared<Self>();
        };
        return Service<Shared>().facade;
    });
    type.Method("setGameObjectName", &Self::setGameObjectName);
    type.Method("requestRuntimePermissions", &Self::requestRuntimePermissions);
}

void RuntimePermissionScript::setGameObjectName(const std::string& name) {
    Gated(TolvPermissionAdapter::setGameObjectName, name);
}

void RuntimePermissionScript::requestRuntimePermissions(int requestCode, PERMISSION permission) {
    Gated(TolvPermissionAdapter::requestRuntimePermissions, requestCode, permission);
}

}  // namespace vantro
