// The URLs of the three folders from which the loaders read. Each ends in "/".
#pragma once

#include <string>

namespace vantro {

std::string StreamingAssetPath();  // The packaged folder. On Android only the URL loader can read it.
std::string PersistentDataPath();
std::string TemporaryCachePath();

bool HasWritableCopy(const std::string& relativePath);
// Of the copy in the writable folder, where an update puts it, or else of the packaged file.
std::string NewestUrlOf(const std::string& relativePath);

}  // namespace vantro
