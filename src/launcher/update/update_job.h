// What the updater's jobs share: whom they report to, and which content they are about.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/error.h"
#include "launcher/update/content_server.h"
#include "launcher/update/side_file.h"

namespace vantro {

// They belong to whoever starts a job, who sets them before it and clears them when it has reported.
struct UpdateCallbacks {
    std::function<void(float)> OnProgress;
    std::function<void(const std::string& app)> OnComplete;
    std::function<void(const std::string& app)> OnFail;
    std::function<void()> OnNoUpdate;
};

// A callback's error is logged, and is no failure of the job.
template <class Signature, class... Args>
void Report(const std::function<Signature>& callback, const Args&... args) {
    Guarded([&] { CallIfSet(callback, args...); });
}

// One version of one app on one server.
struct UpdateJob {
    std::string app;
    ConfigUrls server;
    std::string root;  // The version root.

    // `path` is below the version root.
    std::string AddressOf(const std::string& path, const std::optional<std::string>& ran = {}) const {
        return server.AddressOf(root + path, ran);
    }
    // With its side file, which a tree packed before there were such files lacks. Raises an `Error` when the server
    // does not give them.
    Task FetchFileList(std::string& text, std::optional<SideFile>& proof) const;
    void SendEvent(const std::string& name) const;
};

}  // namespace vantro
