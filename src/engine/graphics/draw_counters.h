// A service with totals of the work sent to the graphics card; tests and benchmarks take differences.
#pragma once

#include <cstdint>

namespace vantro {

struct DrawCounters {
    int64_t drawCalls = 0;
    int64_t triangles = 0;
    int64_t meshUploads = 0;  // One for each array.
    int64_t textureUploads = 0;
};

}  // namespace vantro
