/*
 * Builds URLs by putting a folder prefix before a relative path, with the folders taken from the
 * Folders service.
 */
#include "core/loaders/base_urls.h"

#include "engine/base/engine.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/url_request.h"

namespace vantro {

std::string StreamingAssetPath() {
    return PackagedPath() + "/";
}

std::string PersistentDataPath() {
    return "file://" + Service<Folders>().writable + "/";
}

std::string TemporaryCachePath() {
    return "file://" + Service<Folders>().cache + "/";
}

bool HasWritableCopy(const std::string& relativePath) {
    return FileExists(Service<Folders>().writable + "/" + relativePath);
}

// Decided anew at each call, so a copy that appears later is used from the next call on.
std::string NewestUrlOf(const std::string& relativePath) {
    return (HasWritableCopy(relativePath) ? PersistentDataPath() : StreamingAssetPath()) + relativePath;
}

}  // namespace vantro
