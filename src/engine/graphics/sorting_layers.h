// The named layers by which sprites, meshes and canvases are put in front of each other. The app names its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantro {

struct SortingLayers {
    static constexpr const char* defaultName = "Default";

    std::vector<std::string> names{defaultName};  // From back to front.

    // Higher is further in front. The default layer, and any unknown one, is 0.
    int ValueOf(std::string_view name) const;
};

}  // namespace vantro
