#include "engine/io/folders.h"

#include <filesystem>

#include "engine/io/files.h"

namespace vantro {
namespace {

std::string Absolute(const std::filesystem::path& path) {
    std::string text = std::filesystem::absolute(path).lexically_normal();
    if (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text;
}

}  // namespace

Folders::Folders(const std::string& packageFolder, const std::string& dataFolder)
    : packaged(Absolute(packageFolder)),
      writable(Absolute(dataFolder + "/files")),
      cache(Absolute(dataFolder + "/cache")),
      temporary(Absolute(dataFolder + "/tmp")) {
    for (const std::string& folder : {writable, cache, temporary}) CreateFolder(folder);
}

}  // namespace vantro
