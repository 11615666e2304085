/*
 * Sorts an exception by the `errno` that a `FileError` carries; an exception of another type has
 * no code and counts as `Other`.
 */
#include "engine/io/file_error.h"

#include <cerrno>

namespace vantro {

WriteProblem WriteProblemOf(const std::exception& error) {
    const auto* file = dynamic_cast<const FileError*>(&error);
    if (!file) return WriteProblem::Other;
    switch (file->Code()) {
        case ENOSPC:
        case EDQUOT:
            return WriteProblem::NoRoom;
        case EROFS:
        case EACCES:
        case EPERM:
            return WriteProblem::CannotWrite;
        default:
            return WriteProblem::Other;
    }
}

}  // namespace vantro
