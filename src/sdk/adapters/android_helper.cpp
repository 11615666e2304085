#include "sdk/adapters/android_helper.h"

namespace vantro {

JavaObject AndroidHelper::ObjectOf(SdkModule module) {
    static constexpr const char* classNames[] = {
        "com.common.android.InternalInterfaceManager",
        "com.common.android.ads.AdsManager",
        "com.common.android.analyticscenter.AnalyticsManager",
        "com.common.android.permission.PermissionHelper",
        "com.common.android.moregame.MoreGames",
        "com.common.android.utils.ZarnSDK",
    };
    if (module == SdkModule::Activity) return JavaObject::OfStaticField("com.vantro.player.Player", "currentActivity");

    const auto index = static_cast<size_t>(module);
    if (index < kept_.size() && kept_[index]) return kept_[index];
    JavaObject object = JavaObject::OfStaticField(classNames[index], "instance");
    if (index < kept_.size()) kept_[index] = object;
    return object;
}

}  // namespace vantro
