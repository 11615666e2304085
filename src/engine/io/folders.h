// Where the run's files are. Each is an absolute path without a closing "/".
#pragma once

#include <string>

namespace vantro {

// Makes the folder, with any parents that are missing. A folder that this makes only its owner may enter, as it holds
// the player's files; one that exists keeps its mode.
void CreatePrivateFolder(const std::string& path);

struct Folders {
    // Makes the three folders of the player inside `dataFolder`, as private folders.
    Folders(const std::string& packageFolder, const std::string& dataFolder);

    std::string packaged;   // The app's own files, read-only.
    std::string writable;   // Kept from run to run.
    std::string cache;      // May be emptied between runs.
    std::string temporary;  // Scratch files.
};

}  // namespace vantro
