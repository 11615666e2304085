// How much the app holds, taken on the home screen, where that depends little on what was played before.
#pragma once

#include <cstdint>
#include <string>

namespace vantro {

struct Footprint {
    static Footprint Of();

    // Raises an `Error` if it is further above `first` than caches, pools and the player's slimes explain.
    void CheckGrowth(const Footprint& first, int mostSlimes) const;
    std::string ToText() const;

    int64_t objects = 0;  // But for the slime's decorations.
    int64_t luaKilobytes = 0;
    int64_t heapMegabytes = 0;  // Of the process, so that it shows what a restart leaves behind too.
};

}  // namespace vantro
