// Which paths of the writable folder are the player's: the slimes and their icons, the list of them, the preferences
// and the scripts' key-value store with its journal. No content may write or remove them, so the updater refuses a
// list that names one and the packer refuses to publish one. Only names, without the disk, so that the packer can ask
// without linking the core.
#pragma once

#include <string_view>

#include "core/util/storage_paths.h"
#include "engine/io/preferences.h"

namespace vantro {

inline constexpr std::string_view keyValueStoreName = "data.db";

// `path` is relative and plain ("a/b", not "./a//b"); a folder may end in "/".
inline bool IsPlayersPath(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    const std::string_view name = path.ends_with('/') ? "" : path.substr(path.rfind('/') + 1);
    // The store keeps its journal, and in other modes its log and index, beside it under its name and a "-".
    const bool isTheStore =
        path.starts_with(keyValueStoreName) &&
        (path.size() == keyValueStoreName.size() || path.substr(keyValueStoreName.size()).starts_with('-'));
    return top == slimeFolder || top == iconFolder || name.starts_with(userSlimePrefix) || path == userSlimeListPath ||
           path == Preferences::fileName || isTheStore;
}

}  // namespace vantro
