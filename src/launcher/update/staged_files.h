// Changes many files of the writable folder as one. Each is first written to its temporary, its place + "_", through
// the safe writes of files.h, so it is on the disk. A commit then writes a journal of their names, renames them into
// place, and removes the journal, each step on the disk before the next begins. So whenever a run dies or the power
// goes, either there is no journal and the content is wholly old, or `FinishCutShortMoves` makes it wholly new.
//
// Before it writes a temporary, each keeps a record of what it may write, on the disk, so that a temporary outlives
// neither its job nor a run that was killed: `FinishCutShortMoves` takes away what a record names once nothing of this
// run keeps it.
//
// Every failure raises an `Error`. Nothing but the constructor touches the engine, so one may be lent to a worker.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/task.h"

namespace vantro {

// The journal, the records and their temporaries belong to the commits: a staged file of such a name would overwrite
// them while they are in use.
bool IsBookkeeping(const std::string& relativePath);

// The whole path of a file of the writable folder. A path that would leave the folder raises an `Error`. Each is looked
// up on the disk, at some 10 µs a path.
std::string PlaceOf(const std::string& relativePath);
// For a loop over the places of a list that may name a hundred thousand files: waits for the next frame after every
// so many, with `done` counting those done so far.
Task PauseAmongPlaces(size_t done);
inline std::string TemporaryOf(const std::string& place) {
    return place + "_";
}

// Completes a commit that was cut short, if there was one, and then deletes what the records of jobs that have ended
// name. It must have succeeded before a temporary is written again.
void FinishCutShortMoves();

// The records that the files staged in this run keep. It is a service.
struct LiveStagings {
    std::shared_ptr<std::set<std::string>> names = std::make_shared<std::set<std::string>>();
};

class StagedFiles {
public:
    StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    // Deletes the temporaries, unless they have been committed, and then the folders that were made for them and that
    // nothing else has come into, so that a failure leaves nothing in the way of the next try.
    ~StagedFiles();

    // Gives the temporaries, in the same order, for the caller to write.
    std::vector<std::string> Add(const std::vector<std::string>& relativePaths);
    void Write(const std::string& relativePath, ByteView bytes);
    // Refuses, before it writes anything, a zip that holds a file that `expected` does not name, or a folder that holds
    // none that it names.
    void Extract(const std::string& zipPath, const std::set<std::string>& expected);
    void Extract(const std::string& zipPath);

    // In the order added, which is the order in which they are moved.
    const std::vector<std::string>& Paths() const { return paths_; }

    void Commit();
    // What the destructor does with the temporaries that were not committed, ahead of it. Raises no error.
    void Discard();

private:
    std::string AddOne(const std::string& relativePath);
    // With `expected` null, all that the zip holds.
    void ExtractOnly(const std::string& zipPath, const std::set<std::string>* expected);
    // Before anything is written there, the folders on the way to it that are not there yet.
    void NoteMissingFolders(const std::string& place);
    // On the disk before any of the temporaries that it names.
    void SaveRecord();

    std::string folder_;
    std::shared_ptr<std::set<std::string>> live_;
    std::string record_;
    bool recordSaved_ = false;
    std::vector<std::string> paths_;
    std::set<std::string> madeFolders_;  // Whole paths; a folder sorts before what it holds.
};

}  // namespace vantro
