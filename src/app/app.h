// One run of the toy: an engine set up from the options, with every class registered. Whoever makes it runs its frames,
// in a window or step by step.
#pragma once

#include <string>

#include "app/data_folder_lock.h"
#include "app/options.h"
#include "engine/base/engine.h"

namespace vantro {

class App {
public:
    // Draws, plays and loads nothing yet, so that a window or a log sink can still be added.
    explicit App(Options options);

    // The launch scene, or the one that the options name. A scene that cannot be loaded raises an `Error`.
    void OpenFirstScene();

    // The link waits until the home screen is up.
    void OpenLink(std::string url) { pendingLink_ = std::move(url); }

private:
    void DeliverLink();

    Options options_;
    std::string pendingLink_;
    DataFolderLock lock_;  // Held until the engine has ended.
    Engine engine_;
};

}  // namespace vantro
