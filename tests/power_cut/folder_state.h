// What a folder holds, in memory: for the states that a power cut may leave, and to lay one out on the disk.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/bytes.h"

namespace vantro {

struct FolderState {
    // By path from the folder, with "/" between the names.
    std::map<std::string, std::shared_ptr<const Bytes>> files;
    std::set<std::string> folders;

    // Null when there is no such file.
    const Bytes* Find(const std::string& path) const;

    static FolderState Read(const std::string& folder);
    // Replaces what `folder` holds; without flushing, as it is only for a test to look at.
    void WriteTo(const std::string& folder) const;
};

}  // namespace vantro
