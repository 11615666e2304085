// Keeps a second run off the player's files while this one has them. Two runs on one data folder would write the same
// temporaries and lists, and each would lose what the other kept.
#pragma once

#include <string>

#include "engine/base/error.h"

namespace vantro {

// Another run holds the data folder.
class DataFolderHeld : public Error {
public:
    using Error::Error;
};

class DataFolderLock {
public:
    // Makes the folder, owner-only, if it is missing. Raises `DataFolderHeld` if another run holds it.
    explicit DataFolderLock(const std::string& dataFolder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int file_;
};

}  // namespace vantro
