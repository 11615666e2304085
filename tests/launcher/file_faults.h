// Stands between this test program and the C library's calls that change files, so that one of them can go wrong.
#pragma once

namespace vantro::file_faults {

enum class Kind {
    FailOnce,
    FailFromThenOn,  // As on a full disk.
    Kill,
};

// Lets so many operations pass. For a process of its own: it cannot be undone.
void Arm(Kind kind, int operations);
bool HasStruck();

}  // namespace vantro::file_faults
