// Extracts a downloaded zip on a thread of its own, the only one that the app starts. The two threads take no lock:
// the main one leaves the extraction alone until its atomic flag is clear.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/task.h"
#include "launcher/update/staged_files.h"

namespace vantro {

class ZipWorker {
public:
    // Adds the zip's files to `staged`, if it holds only files that `expected` names. A zip that cannot be extracted is
    // deleted, and raises an `Error`. If the task is stopped the extraction still runs to its end, and keeps `staged`
    // and `expected` alive until `WaitUntilIdle` has seen that.
    Task UnZip(std::string localfile, std::shared_ptr<StagedFiles> staged,
               std::shared_ptr<const std::set<std::string>> expected);
    Task WaitUntilIdle();

private:
    struct Extraction;

    std::shared_ptr<Extraction> current_;
};

}  // namespace vantro
