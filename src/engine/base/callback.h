// Calling a callback that may be empty.
#pragma once

#include <functional>
#include <utility>

namespace vantro {

// The callback is copied, because it may replace or clear itself while it runs.
template <class Signature, class... Args>
void CallIfSet(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace vantro
