#include "pack/players_files.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/util/storage_paths.h"
#include "engine/base/error.h"
#include "engine/io/preferences.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

// As the toy names them. The launcher refuses the player's files in every list that it is given (src/launcher/update/);
// this is the packer's own copy of those rules, which also takes the list of slimes in any folder, so that nothing is
// published that an install would refuse.
constexpr char userSlimeList[] = "SlimeListConfig_User.json";
// The store's own file, and those that SQLite keeps beside it: "-journal", "-wal", "-shm".
constexpr char storeFile[] = "data.db";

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
std::optional<std::string> PlayersFile(const std::string& path) {
    const std::string name = fs::path(path).filename();
    if (name == userSlimeList) return "the list of the player's slimes";
    if (name.starts_with(userSlimePrefix)) return "a file of one of the player's slimes";
    if (path == Preferences::fileName) return "the player's preferences";
    if (path == storeFile || path.starts_with(std::string(storeFile) + "-")) return "the scripts' key-value store";
    return std::nullopt;
}

}  // namespace

void RefusePlayersFiles(const FileSet& content) {
    std::vector<std::string> lines;
    for (const auto& [path, bytes] : content) {
        const std::optional<std::string> landing = Landing(path);
        const std::optional<std::string> whose = landing ? PlayersFile(*landing) : std::nullopt;
        if (whose) lines.push_back(fmt::format("{}: {}", path, *whose));
    }
    if (lines.empty()) return;
    throw Error("neither a package nor an update may hold these, as they would replace files of the player's:\n  {}",
                fmt::join(lines, "\n  "));
}

}  // namespace vantro
