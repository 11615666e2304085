/*
 * Takes the limits for downloads and probes from one shared service, judges ended requests, and
 * lets a task wait on a transfer frame by frame.
 */
#include "launcher/download/waitable.h"

#include "engine/base/engine.h"

namespace vantro {

UrlOptions DownloadOptions() {
    const DownloadLimits& limits = Service<DownloadLimits>();
    return {.headers = {{"Accept-Encoding", ""}},
            .stallLimit = limits.stall,
            .slowSpeed = limits.slowSpeed,
            .slowLimit = limits.slowTime};
}

UrlOptions ProbeOptions() {
    const DownloadLimits& limits = Service<DownloadLimits>();
    return {.timeout = limits.probe, .slowSpeed = limits.slowSpeed, .slowLimit = limits.slowTime};
}

bool HasSucceeded(const UrlRequest& request) {
    constexpr int ok = 200;
    return !request.Failed() && (request.Status() == ok || request.Status() == 0);
}

Task WaitFor(Waitable& transfer) {
    // The transfer is held by reference, so it must outlive this task; even one that has already
    // ended costs a frame.
    do {
        co_await NextFrame();
    } while (transfer.KeepWaiting());
}

}  // namespace vantro
