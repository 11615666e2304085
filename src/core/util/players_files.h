// Which paths of the writable folder are the player's: the slimes and their icons, the list of them, the preferences
// and the scripts' key-value store with its journal. No content may write or remove them, so the updater refuses a
// list that names one and the packer refuses to publish one. Only names, without the disk, so that the packer can ask
// without linking the core.
#pragma once

#include <optional>
#include <string_view>

#include "core/util/storage_paths.h"
#include "engine/io/preferences.h"

namespace vantro {

inline constexpr std::string_view keyValueStoreName = "data.db";

// What the file at `path` is to the player, if it is theirs; `path` is relative and plain ("a/b", not "./a//b"), and a
// folder may end in "/".
inline std::optional<std::string_view> PlayersFileKind(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    const std::string_view name = path.ends_with('/') ? "" : path.substr(path.rfind('/') + 1);
    // The store keeps its journal, and in other modes its log and index, beside it under its name and a "-".
    const bool isTheStore =
        path.starts_with(keyValueStoreName) &&
        (path.size() == keyValueStoreName.size() || path.substr(keyValueStoreName.size()).starts_with('-'));
    if (path == userSlimeListPath) return "the list of the player's slimes";
    if (top == slimeFolder || top == iconFolder || name.starts_with(userSlimePrefix))
        return "a file of the player's slimes";
    if (path == Preferences::fileName) return "the player's preferences";
    if (isTheStore) return "the scripts' key-value store";
    return std::nullopt;
}

inline bool IsPlayersPath(std::string_view path) {
    return PlayersFileKind(path).has_value();
}

}  // namespace vantro
