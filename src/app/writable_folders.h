// A data folder that exists but cannot be written would lose every save without a word: a run refuses it at start.
#pragma once

namespace vantro {

struct Folders;

// Raises an `Error` of one line, with the system's reason, for the first of the player's folders that cannot be
// written.
void RequireWritableFolders(const Folders& folders);

}  // namespace vantro
