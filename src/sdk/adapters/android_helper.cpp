#include "sdk/adapters/android_helper.h"

#include "engine/base/error.h"

namespace vantro {
namespace {

JavaObject LookUp(SdkModule module) {
    const auto instanceOf = [](const char* className) { return JavaObject::OfStaticField(className, "instance"); };
    switch (module) {
        case SdkModule::Internal:
            return instanceOf("com.common.android.InternalInterfaceManager");
        case SdkModule::Ads:
            return instanceOf("com.common.android.ads.AdsManager");
        case SdkModule::Analytics:
            return instanceOf("com.common.android.analyticscenter.AnalyticsManager");
        case SdkModule::Permission:
            return instanceOf("com.common.android.permission.PermissionHelper");
        case SdkModule::MoreGames:
            return instanceOf("com.common.android.moregame.MoreGames");
        case SdkModule::Readiness:
            return instanceOf("com.common.android.utils.ZarnSDK");
        case SdkModule::Activity:
            return JavaObject::OfStaticField("com.vantro.player.Player", "currentActivity");
    }
    return {};
}

}  // namespace

JavaObject AndroidHelper::ObjectOf(SdkModule module) {
    if (module == SdkModule::Readiness || module == SdkModule::Activity) return LookUp(module);
    JavaObject& kept = kept_[module];
    if (!kept) kept = LookUp(module);
    return kept;
}

bool AndroidHelper::HasActivity() {
    try {
        return static_cast<bool>(LookUp(SdkModule::Activity));
    } catch (const Error&) {
        return false;
    }
}

}  // namespace vantro
