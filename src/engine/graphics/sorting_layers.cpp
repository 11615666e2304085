/*
 * Ranks a layer by its distance from the default one in `names`: {"Back", "Default", "Front"} give
 * -1, 0 and 1.
 */
#include "engine/graphics/sorting_layers.h"

#include <algorithm>

namespace vantro {

int SortingLayers::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : static_cast<int>(found - std::ranges::find(names, defaultName));
}

}  // namespace vantro
