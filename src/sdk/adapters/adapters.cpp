#include "sdk/adapters/adapters.h"

#include <fmt/chrono.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"

namespace vantro {
namespace {

// A second picture within the same second gets a number, and leaves the first alone.
std::string UnusedPicturePath(const std::string& folder) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Service<Clock>().UtcNow());
    const std::string stem = fmt::format("{}/{:%Y%m%d%H%M%S}", folder, fmt::localtime(now));
    std::string path = stem + ".png";
    for (int number = 1; FileExists(path); ++number) path = fmt::format("{}_{}.png", stem, number);
    return path;
}

}  // namespace

Vector2 TolvAdsVantroAdapter::getBannerSize(AdType type) {
    const int width = getBannerWidth(type);
    return {width, getBannerHeight(type)};
}

std::optional<std::string> TolvInternalAdapter::saveImageToAlbum(const std::string& dir,
                                                                 const std::optional<Bytes>& data) {
    const std::string base = getSdcardPath();
    if (!data || base.empty()) return std::nullopt;
    const std::string path = UnusedPicturePath(base + "/" + dir);
    try {
        WriteFile(path, *data);
    } catch (const Error&) {
        return std::nullopt;
    }
    refreshDCIM(path);
    return path;
}

std::optional<std::vector<std::string>> TolvMoreGamesAdapter::getIconsPath() {
    const std::string joined = getJoinedIconsPath();
    if (joined.empty()) return std::nullopt;
    std::vector<std::string> paths;
    for (const std::string_view path : Split(joined, ',')) {
        if (!path.empty()) paths.emplace_back(path);
    }
    return paths;
}

}  // namespace vantro
