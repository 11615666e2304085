// What playing makes in the writable folder. The package's files are unpacked over that folder and an update's are
// moved into it, so content that held one of these would replace the player's own.
#pragma once

#include "engine/io/zip.h"

namespace vantro {

// Raises an `Error` that names each loose file of `content`, the main app's or a sub-app's, that would land on a
// file of the player's, and whose it is.
void RefusePlayersFiles(const FileSet& content);

}  // namespace vantro
