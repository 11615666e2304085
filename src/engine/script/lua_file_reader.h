// Where a Lua state gets the text of its scripts. This base reads loose files from a list of folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantro {

class LuaFileReader {
public:
    virtual ~LuaFileReader() = default;

    void AddSearchPath(std::string folder) { searchPaths_.push_back(std::move(folder)); }

    // `fileName` is a path in the script tree, with or without ".lua". Nothing when there is no such script.
    virtual std::optional<std::string> ReadFile(const std::string& fileName);

private:
    std::vector<std::string> searchPaths_;
};

std::string WithLuaExtension(const std::string& fileName);

}  // namespace vantro
