/*
 * Looks through the search folders in the order in which they were added and returns the first
 * match. A name that fails StaysInsideFolder finds nothing in any of them.
 */
#include "engine/script/lua_file_reader.h"

#include "engine/io/files.h"

namespace vantro {

std::optional<std::string> LuaFileReader::ReadFile(const std::string& fileName) {
    if (!StaysInsideFolder(fileName)) return std::nullopt;
    for (const std::string& folder : searchPaths_) {
        const std::string path = folder + "/" + WithLuaExtension(fileName);
        if (FileExists(path)) return ReadTextFile(path);
    }
    return std::nullopt;
}

std::string WithLuaExtension(const std::string& fileName) {
    return fileName.ends_with(".lua") ? fileName : fileName + ".lua";
}

}  // namespace vantro
