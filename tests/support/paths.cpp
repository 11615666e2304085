/*
 * Joins relative paths to folders fixed at compile time, and ties a temporary folder on disk to
 * the life of an object.
 */
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace vantro {

std::string SourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}

std::string BuildPath(const std::string& relative) {
    return BUILD_FOLDER "/" + relative;
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "slime-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ holds the real name from here on.
    if (!mkdtemp(path_.data())) throw Error("Cannot make {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Given an error code, remove_all reports failure there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vantro
