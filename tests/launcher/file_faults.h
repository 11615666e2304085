// Stands between this test program and the C library's calls that change files, so that one of them can go wrong.
#pragma once

#include <string>
#include <vector>

namespace vantro::file_faults {

enum class Kind {
    FailOnce,
    FailFromThenOn,  // As on a full disk.
    Kill,
};

// Lets so many operations pass. For a process of its own: it cannot be undone.
void Arm(Kind kind, int operations);
bool HasStruck();

// From here on, the paths of the files and folders that reach `fsync`, in order; each call forgets those before.
std::vector<std::string> TakeFlushed();
// As on a file system that cannot flush a folder.
void RefuseFolderFlushes(bool refuses);

}  // namespace vantro::file_faults
