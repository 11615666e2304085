// Where tests find their files.
#pragma once

#include <string>

namespace vantro {

std::string SourcePath(const std::string& relative);  // In the checkout.
std::string BuildPath(const std::string& relative);   // In the build folder: "bin/slime", "package".

// A new empty folder that is removed with its contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};

}  // namespace vantro
