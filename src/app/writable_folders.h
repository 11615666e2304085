// A data folder that cannot be written would lose every save without a word: a run refuses it at start, in one wording
// that says what to do, whichever of its folders it finds so.
#pragma once

#include <string>

namespace vantro {

class Engine;
class FileError;
struct Folders;

// Makes the player's folders in `dataFolder`, owner-only where they are missing, and checks that each can be written.
// Raises an `Error` of one line, with the system's reason, for the first that cannot.
const Folders& ProvideWritableFolders(Engine& engine, const std::string& packageFolder, const std::string& dataFolder);

// Inside a handler of `error`: raises it again, in the wording above when it is of a folder that cannot be written.
[[noreturn]] void RaiseWithHint(const std::string& folder, const FileError& error);

}  // namespace vantro
