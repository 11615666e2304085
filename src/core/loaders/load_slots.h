// Counts the loads that are running. A load holds its slot as a local, so it gives it back however it ends.
#pragma once

#include <algorithm>
#include <memory>

#include "engine/scene/task.h"

namespace vantro {

class LoadSlots {
public:
    using Slot = std::shared_ptr<const void>;

    static constexpr int defaultLimit = 5;
    static int ClampLimit(int limit) { return std::clamp(limit, 1, 20); }

    int Taken() const { return static_cast<int>(token_.use_count()) - 1; }
    Slot Take() const { return token_; }
    // The slots that are out no longer count. A load that is stopped from inside its own callback still holds one.
    void Reset() { token_ = std::make_shared<char>(); }

    // `limit` may change meanwhile.
    Task WaitForFree(const int& limit) const {
        while (Taken() >= limit) co_await NextFrame();
    }

private:
    Slot token_ = std::make_shared<char>();
};

}  // namespace vantro
