// What a power cut may leave of a folder, by the rules that POSIX gives a disk, and by what real disks were seen to do.
// From the folder as it was and a log of the changes made to it, it builds the states that a cut after any change may
// leave:
// - a file's writes since its last flush are lost or kept block by block: each block that they touched may hold what
//   it held at the flush, what was written, zeros, or stale bytes that the disk held there before the file had it;
//   and a block may tear at its sectors, some of them new and the rest old;
// - the file may have the length that it had at the flush, at the cut, after any write between, or at any block's
//   boundary in between;
// - a flush of a file covers only the writes of streams that were closed before it began, as the rest may still have
//   been in the stream's buffer; a flush of a folder covers only the changes made before it began;
// - any of a folder's new, renamed and removed names since its last flush may be undone, in any order;
// - what lies in a folder that is itself undone is gone, and a removed folder comes back while any change of its own
//   names before the removal is undone;
// - each folder and file goes its own way.
// The listed states take each cut at its fullest and at its barest reading, and turn one folder or file, or two of
// them, the other way; their number stays near the length of the log. The rest are too many to list, so a seeded
// walk picks as many more as it is asked for at random. Each state is given once.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "power_cut/file_history.h"
#include "power_cut/folder_state.h"

namespace vantro {

struct FileChange {
    // A file is written through a stream, which it makes (`Create`), adds to at its end (`Write`) and closes; or, as
    // the database library does, with no stream of its own, at a place (`WriteAt`) or cut to a length (`Truncate`).
    enum class Kind {
        Create,
        Write,
        Close,
        WriteAt,
        Truncate,
        Flush,
        Rename,
        Unlink,
        MakeFolder,
        RemoveFolder,
        FlushFolder
    };

    Kind kind;
    std::string path;       // From the folder; empty for the folder itself.
    std::string to;         // Of a rename.
    Bytes bytes;            // Of a write.
    uint64_t position = 0;  // Where a write at a place begins, or the length that a truncation leaves.
};

struct PowerCutWalk {
    size_t steps = 0;  // Cuts picked at random, beside the listed ones.
    uint64_t seed = 1;
};

// Distinct states: those listed, and those that only the walk found.
struct PowerCutStates {
    size_t listed = 0;
    size_t walked = 0;
    size_t mending = 0;  // Listed states of cuts while the code mended one of the others, if it was asked to.
};

// Calls `visit` for each state, but those of `seen`: the digests of the states given before, to which those given now
// are added. A log that the rules cannot follow (a write to a file that is not there, a rename between folders) raises
// an `Error`.
PowerCutStates ForEachPowerCutState(const FolderState& before, const std::vector<FileChange>& log,
                                    const std::function<void(const FolderState&)>& visit, PowerCutWalk walk = {},
                                    std::set<std::string>* seen = nullptr);

}  // namespace vantro
