#include "launcher/download/waitable.h"

#include "engine/base/engine.h"

namespace vantro {

UrlOptions DownloadOptions() {
    return {.headers = {{"Accept-Encoding", ""}}, .stallLimit = Service<DownloadLimits>().stall};
}

bool HasSucceeded(const UrlRequest& request) {
    constexpr int ok = 200;
    return !request.Failed() && (request.Status() == ok || request.Status() == 0);
}

Task WaitFor(Waitable& transfer) {
    do {
        co_await NextFrame();
    } while (transfer.KeepWaiting());
}

}  // namespace vantro
