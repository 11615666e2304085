// The one thread of the app's own: it extracts a downloaded zip, and takes the files of a large install into place or
// away, so that no frame waits for them. The two threads take no lock: the main one leaves the work alone until its
// atomic flag is clear.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/task.h"
#include "launcher/update/staged_files.h"

namespace vantro {

class ZipWorker {
public:
    // Runs `work`, which must touch nothing of the engine, on the worker, after what runs there already. An error that
    // it raises is raised here. If the task is stopped the work still runs to its end, and keeps what it holds alive
    // until `WaitUntilIdle` has seen that.
    Task Run(std::function<void()> work);
    // Adds the zip's files to `staged`, if it holds only files that `expected` names. A zip that cannot be extracted is
    // deleted, and raises an `Error`.
    Task UnZip(std::string localfile, std::shared_ptr<StagedFiles> staged,
               std::shared_ptr<const std::set<std::string>> expected);
    Task WaitUntilIdle();

private:
    struct Job;

    std::shared_ptr<Job> current_;
};

}  // namespace vantro
