/*
 * Checks an event, turns its data into text and writes it to the log.
 */
#include "engine/base/analytics.h"

#include "engine/base/log.h"

namespace vantro {

std::string_view ToString(AnalyticsResult result) {
    constexpr std::string_view names[] = {"Ok", "AnalyticsDisabled", "InvalidData"};
    // The names must stand in the order of the enum, whose value is the index.
    return names[static_cast<int>(result)];
}

std::string ToString(const AnalyticsData& data) {
    std::string text;
    for (const auto& [key, value] : data) {
        if (!text.empty()) text += ", ";
        text += key + ": " + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    return text;
}

AnalyticsResult Analytics::CustomEvent(std::string_view name, const AnalyticsData& data) const {
    if (!enabled) return AnalyticsResult::AnalyticsDisabled;
    if (name.empty()) return AnalyticsResult::InvalidData;
    // Doubled braces print as one: "finish" with level 3 and won true logs "Analytics event finish
    // {level: 3, won: true}".
    LogInfo("Analytics event {} {{{}}}", name, ToString(data));
    return AnalyticsResult::Ok;
}

}  // namespace vantro
