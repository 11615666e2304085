#include "slime/collection/unlisted_slime_files.h"

#include <filesystem>
#include <set>
#include <string>

#include "core/util/storage_paths.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/file_changes.h"
#include "slime/collection/user_slime_list.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

using PathOfSlime = std::string (*)(const std::string& name);

// In the one folder of that kind: a sub-app's files, and what is not a regular file, are never a slime's.
void RemoveUnlisted(PathOfSlime pathOf, const std::set<std::string>& listed) {
    const fs::path sample = pathOf(userSlimePrefix);
    const std::string ending = sample.extension();
    std::error_code error;
    for (fs::directory_iterator entry(sample.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string file = entry->path().filename();
        if (!file.starts_with(userSlimePrefix) || !file.ends_with(ending)) continue;
        std::error_code ignored;
        if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
        if (listed.contains(file.substr(0, file.size() - ending.size()))) continue;
        try {
            LogInfo("Deleting what a save or a removal that was cut short left: {}", entry->path().string());
            RemoveFile(entry->path());
        } catch (const Error& failure) {
            LogWarning("{}", failure.what());
        }
    }
}

}  // namespace

void RemoveUnlistedSlimeFiles() {
    const std::optional<std::set<std::string>> listed = user_slime_list::StoredNames();
    if (!listed) return;
    for (const PathOfSlime pathOf :
         {&GetPersistentDataPath4SlimeIcon, &GetPersistentDataPath4SlimeJson, &GetPersistentDataPath4SlimeData}) {
        RemoveUnlisted(pathOf, *listed);
    }
}

}  // namespace vantro
