// Lets a task wait for the URL loader.
#pragma once

#include "engine/io/url_request.h"
#include "engine/scene/task.h"

namespace vantro {

// Polls once a frame, beginning with the next one. The request is best a local of the awaiting task.
inline Task WaitFor(UrlRequest& request) {
    do {
        co_await NextFrame();
    } while (!request.Poll());
}

}  // namespace vantro
