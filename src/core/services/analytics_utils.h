// Sends the app's own events to the engine's analytics service, and remembers when the app first ran.
#pragma once

#include <string>
#include <string_view>

#include "core/util/date_time.h"
#include "engine/base/analytics.h"

namespace vantro {

struct AnalyticsUtils {
    // A failure is logged and returned, never raised.
    static AnalyticsResult AnalyticsEvent(std::string_view name, const AnalyticsData& eventData = {});
    static AnalyticsData GetDeviceInfo();
    static std::string AnalyticsDictToStr(const AnalyticsData& eventData) { return ToString(eventData); }

    // The date of the first run. On that run it is stored, and "FirstInit" is sent.
    static DateTime CheckFirstRunTime();
};

}  // namespace vantro
