/*
 * Sends custom events, gathers facts about the device, and keeps the date of the first run in the
 * preferences. The first-run check ties these together: it logs the device facts, and when no date
 * is stored it stores one and sends the facts with an event.
 */
#include "core/services/analytics_utils.h"

#include <sys/utsname.h>

#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/graphics_info.h"
#include "engine/io/preferences.h"

namespace vantro {
namespace {

constexpr char firstRunKey[] = "FirstRunTime";

}  // namespace

AnalyticsResult AnalyticsUtils::AnalyticsEvent(std::string_view name, const AnalyticsData& eventData) {
    const AnalyticsResult result = Service<Analytics>().CustomEvent(name, eventData);
    if (result != AnalyticsResult::Ok)
        LogWarning("Analytics event failed for '{}'. Result: {}", name, ToString(result));
    return result;
}

AnalyticsData AnalyticsUtils::GetDeviceInfo() {
    utsname system{};
    uname(&system);
    return {{"activeTier", GraphicsInfo::tier},     {"shaderLevel", GraphicsInfo::shaderLevel},
            {"graphicsDevType", GraphicsInfo::api}, {"graphicsDevName", GraphicsInfo::DeviceName()},
            {"devName", system.nodename},           {"devModel", fmt::format("{} {}", system.sysname, system.machine)}};
}

DateTime AnalyticsUtils::CheckFirstRunTime() {
    const AnalyticsData deviceInfo = GetDeviceInfo();
    LogInfo("DeviceInfo - {}", AnalyticsDictToStr(deviceInfo));
    // The missing key alone marks a first run. It is written before the event goes out, so a
    // failed send is not repeated on the next call.
    if (!Service<Preferences>().HasKey(firstRunKey)) {
        SetPrefsDate(firstRunKey, DateTime::UtcNow());
        AnalyticsEvent("FirstInit", deviceInfo);
    }
    try {
        return GetPrefsDate(firstRunKey, DateTime::UtcNow());
    } catch (const Error&) {
        // The unreadable value stays stored; the caller just gets the current time.
        LogError("Invalid firstRunTime");
        return DateTime::UtcNow();
    }
}

}  // namespace vantro
