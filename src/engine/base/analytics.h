// The engine's analytics service. It has no server: an event goes to the log, and nothing leaves the device.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vantro {

using AnalyticsValue = std::variant<bool, int, float, double, std::string>;
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class AnalyticsResult { Ok, AnalyticsDisabled, InvalidData };

std::string_view ToString(AnalyticsResult result);
// "key: value, key: value"
std::string ToString(const AnalyticsData& data);

class Analytics {
public:
    bool enabled = true;

    // Logs "Analytics event NAME {key: value, …}". An event needs a name.
    AnalyticsResult CustomEvent(std::string_view name, const AnalyticsData& data) const;
};

}  // namespace vantro
