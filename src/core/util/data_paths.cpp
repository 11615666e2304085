/*
 * Puts together the paths and URLs of the app's content from the profile, the folders and the
 * content sources, anew at each call. The other functions build on `DataPath` and
 * `ApplicationDataPath`.
 */
#include "core/util/data_paths.h"

#include "engine/base/engine.h"
#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace vantro {

std::string DataPath() {
    const Folders& folders = Service<Folders>();
    return (Service<Profile>().IsMobile() ? folders.writable : folders.packaged) + "/";
}

std::string GetRelativePath() {
    return (Service<Profile>().IsMobile() ? "file:///" : "file://") + DataPath();
}

std::string ApplicationDataPath() {
    const std::vector<std::string>& sources = Service<ContentSources>().folders;
    return sources.empty() ? Service<Folders>().packaged : sources.front();
}

std::string AppContentPath() {
    switch (Service<Profile>().platform) {
        case Platform::Android:
            return "jar:file://" + ApplicationDataPath() + "!/assets/";
        case Platform::Ios:
            return ApplicationDataPath() + "/Raw/";
        default:
            return ApplicationDataPath() + "/";
    }
}

int CheckRuntimeFile() {
    if (!Service<Profile>().IsEditor()) return 0;
    // Tested first, so -1 is the answer when both are missing.
    if (!FileExists(ApplicationDataPath() + "/StreamingAssets/files.txt")) return -1;
    return ListFiles(ApplicationDataPath() + "/lua").empty() ? -2 : 0;
}

}  // namespace vantro
