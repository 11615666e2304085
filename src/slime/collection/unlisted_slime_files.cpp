/*
 * Deletes slime files in the writable folders that the player's list does not name. The listed
 * names are read once; then, for each kind of file, the path function supplies the folder and the
 * ending, Unlisted collects the matches, and they are removed one by one.
 */
#include "slime/collection/unlisted_slime_files.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/util/storage_paths.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/file_changes.h"
#include "slime/collection/user_slime_list.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

using PathOfSlime = std::string (*)(const std::string& name);

// Only in the one folder of that kind: a sub-app's files, and what is not a regular file, are never a slime's.
std::vector<fs::path> Unlisted(PathOfSlime pathOf, const std::set<std::string>& listed) {
    // The bare prefix serves as a sample name: from a path such as "dir/prefix.json" come the
    // folder "dir" and the ending ".json".
    const fs::path sample = pathOf(userSlimePrefix);
    const std::string ending = sample.extension();
    // Collected first and deleted by the caller, so that the folder does not change while it is
    // being walked.
    std::vector<fs::path> found;
    std::error_code error, ignored;
    // A folder that cannot be opened sets the error code instead of throwing, and the loop then
    // finds nothing.
    for (fs::directory_iterator entry(sample.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string file = entry->path().filename();
        if (!file.starts_with(userSlimePrefix) || !file.ends_with(ending)) continue;
        // The status is that of the entry itself, so a link to a regular file is passed over too.
        if (entry->symlink_status(ignored).type() != fs::file_type::regular) continue;
        if (!listed.contains(file.substr(0, file.size() - ending.size()))) found.push_back(entry->path());
    }
    return found;
}

}  // namespace

void RemoveUnlistedSlimeFiles() {
    const std::optional<std::set<std::string>> listed = user_slime_list::StoredNames();
    if (!listed) return;
    for (const PathOfSlime pathOf :
         {&GetPersistentDataPath4SlimeIcon, &GetPersistentDataPath4SlimeJson, &GetPersistentDataPath4SlimeData}) {
        for (const fs::path& file : Unlisted(pathOf, *listed)) {
            try {
                LogInfo("Deleting what a save or a removal that was cut short left: {}", file.string());
                RemoveFile(file);
            } catch (const Error& failure) {
                LogWarning("{}", failure.what());
            }
        }
    }
}

}  // namespace vantro
