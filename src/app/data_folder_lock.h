// Keeps a second run off the player's files while this one has them. Two runs on one data folder would write the same
// temporaries and lists, and each would lose what the other kept.
#pragma once

#include <string>

namespace vantro {

class DataFolderLock {
public:
    // Makes the folder if it is missing. Raises an `Error` if another run holds it.
    explicit DataFolderLock(const std::string& dataFolder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int folder_;
};

}  // namespace vantro
