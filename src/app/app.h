// One run of the toy: an engine set up from the options, with every class registered. Whoever makes it runs its frames,
// in a window or step by step.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "app/data_folder_lock.h"
#include "app/link_inbox.h"
#include "app/options.h"
#include "engine/base/engine.h"

namespace vantro {

class App {
public:
    // Draws, plays and loads nothing yet, so that a window or a log sink can still be added.
    explicit App(Options options);

    // The launch scene, or the one that the options name. A scene that cannot be loaded raises an `Error`.
    void OpenFirstScene();

    // Links wait until the home screen is up, and are offered one at a time, in the order that they came, each once
    // the gift before it is done with. False, with a warning, when too many are waiting already.
    bool OpenLink(std::string url);

private:
    bool HasRoomForLink() const;
    // What a link that another start hands over is answered.
    LinkAnswer AnswerToHandedLink() const;
    void OpenInbox();
    void DeliverLink();

    Options options_;
    std::deque<std::string> pendingLinks_;
    DataFolderLock lock_;  // Held until the engine has ended.
    Engine engine_;
    std::optional<LinkInbox> inbox_;
};

}  // namespace vantro
