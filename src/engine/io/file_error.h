// The error of a file that the system could not read or change. It keeps the system's reason, so that a caller can
// tell a full disk, or a folder that cannot be written, from a file that is damaged.
#pragma once

#include <exception>
#include <string>

#include "engine/base/error.h"

namespace vantro {

class FileError : public Error {
public:
    // `code` is the `errno` of the failed call.
    FileError(int code, const std::string& message) : Error(message), code_(code) {}

    int Code() const { return code_; }

private:
    int code_;
};

// What a failed write says of the disk beneath it.
enum class WriteProblem {
    Other,        // Nothing that the player could mend, or no file at all.
    NoRoom,       // The disk, or the player's share of it, is full.
    CannotWrite,  // The folder is read-only, or another user's.
};

WriteProblem WriteProblemOf(const std::exception& error);

}  // namespace vantro
