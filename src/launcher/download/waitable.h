// What the two kinds of transfer have in common: a task polls them once a frame, and they ask and judge alike.
#pragma once

#include <functional>

#include "engine/io/url_request.h"
#include "engine/scene/task.h"

namespace vantro {

// It is a service. The times are seconds of the wall clock.
struct DownloadLimits {
    float stall = 10;  // For as long as nothing arrives.
    float probe = 5;   // For the whole of a request that only asks whether a server is there.
    // A transfer that stays below this many bytes a second for `slowTime` has failed. A real server, even one at the
    // speed of an old phone network, is far above it.
    int slowSpeed = 1024;
    float slowTime = 10;
};

// Asks for the body as it is stored, so that its length and digest are the listed ones.
UrlOptions DownloadOptions();
// For a request that only asks whether a server is there.
UrlOptions ProbeOptions();
// Of a request that has ended: no error, and the status 200 or, as for a local file, none.
bool HasSucceeded(const UrlRequest& request);

class Waitable {
public:
    virtual ~Waitable() = default;

    virtual bool KeepWaiting() = 0;
    // Ends the transfer, as dropping it does.
    virtual void Dispose() {}
    bool IsError() const { return isError_; }

protected:
    bool isError_ = false;
};

// A transfer into memory.
class BaseDownloader : public Waitable {};

// A transfer that tells how far it is.
class BaseCustomWebRequest : public Waitable {
public:
    std::function<void(float)> OnProgress;  // Called by every poll.

    virtual float Progress() const = 0;
};

// Polls once a frame, beginning with the next one.
Task WaitFor(Waitable& transfer);

}  // namespace vantro
