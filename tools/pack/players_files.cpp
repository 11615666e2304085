#include "pack/players_files.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/util/players_files.h"
#include "engine/base/error.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

// The toy's own rule, and one more: a list of slimes in any folder, as no content has a use for that name.
constexpr char userSlimeList[] = "SlimeListConfig_User.json";

// Where a loose file of the content lands, from the writable folder: raw/ of the main app, or of a sub-app.
std::optional<std::string> Landing(std::string_view contentPath) {
    constexpr std::string_view loose = "raw/";
    constexpr std::string_view apps = "apps/";
    if (contentPath.starts_with(apps)) {
        const size_t slash = contentPath.find('/', apps.size());
        contentPath.remove_prefix(slash == std::string_view::npos ? contentPath.size() : slash + 1);
    }
    if (!contentPath.starts_with(loose)) return std::nullopt;
    return std::string(contentPath.substr(loose.size()));
}

// Whose the file at `path` in the writable folder is, if it is the player's.
std::optional<std::string_view> PlayersFile(const std::string& path) {
    if (fs::path(path).filename() == userSlimeList) return "the list of the player's slimes";
    return PlayersFileKind(path);
}

}  // namespace

void RefusePlayersFiles(const FileSet& content) {
    std::vector<std::string> lines;
    for (const auto& [path, bytes] : content) {
        const std::optional<std::string> landing = Landing(path);
        const std::optional<std::string_view> whose = landing ? PlayersFile(*landing) : std::nullopt;
        if (whose) lines.push_back(fmt::format("{}: {}", path, *whose));
    }
    if (lines.empty()) return;
    throw Error("neither a package nor an update may hold these, as they would replace files of the player's:\n  {}",
                fmt::join(lines, "\n  "));
}

}  // namespace vantro
