// How much detail slimes are given. Below `High` they get a quarter of their decorations, and simpler materials.
#pragma once

#include "engine/base/engine.h"

namespace vantro {

enum class RenderQuality { Low = 10, High = 100 };

// One for the run, shared by both hosts.
inline RenderQuality& CurrentRenderQuality() {
    struct Setting {
        RenderQuality quality = RenderQuality::High;
    };
    return Service<Setting>().quality;
}

}  // namespace vantro
