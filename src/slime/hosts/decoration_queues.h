// The render queues that decorations lower. Decorations of one colour are drawn in a run, and those of the next
// material just before them, so each material goes one queue lower than the last.
//
// A material may be a shared resource that several slimes use and that outlives each of them. So its own queue is
// kept here while any slime lowers it, every build lowers it from that, and it gets it back when the last lets go.
#pragma once

#include <unordered_map>

#include "engine/graphics/material.h"

namespace vantro {

class DecorationQueues {
public:
    // `by` below the material's own queue. One that someone else has set since it was lowered is its own from now on.
    void Lower(Material& material, int by);
    // Once none of those who lowered it has it any more, and nobody else has changed it, it has its own queue back.
    void Release(Material& material);

private:
    struct Lowered {
        Ref<Material> material;
        int own = 0;
        int set = 0;
        int users = 0;
    };

    std::unordered_map<const void*, Lowered> lowered_;
};

}  // namespace vantro
