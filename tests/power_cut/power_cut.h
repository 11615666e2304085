// What a power cut may leave of a folder, by the rules that POSIX gives a disk. From the folder as it was and a log of
// the changes made to it, it builds every state that a cut after any change may leave:
// - a file's writes since its last flush may be missing, or cut short;
// - a folder's new, renamed and removed names since its last flush may be undone, the later before the earlier;
// - what lies in a folder that is itself undone is gone.
// Each state is built from the fullest and from the barest reading of a cut, with one folder's names or one file's
// writes taken back or put in; that keeps their number near the length of the log, and each is given once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "power_cut/folder_state.h"

namespace vantro {

struct FileChange {
    enum class Kind { Create, Write, Flush, Rename, Unlink, MakeFolder, RemoveFolder, FlushFolder };

    Kind kind;
    std::string path;  // From the folder; empty for the folder itself.
    std::string to;    // Of a rename.
    Bytes bytes;       // Of a write, which adds them at the end.
};

// Calls `visit` for each state, and gives how many there were. A log that the rules cannot follow (a write to a file
// that is not there, a rename between folders) raises an `Error`.
size_t ForEachPowerCutState(const FolderState& before, const std::vector<FileChange>& log,
                            const std::function<void(const FolderState&)>& visit);

}  // namespace vantro
