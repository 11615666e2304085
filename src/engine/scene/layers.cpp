/*
 * Keeps the 32 layer names and finds a layer's number by its name, for C++ callers and scripts
 * alike.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/reflect/describe.h"

namespace vantro {

Layers::Layers() {
    Define(0, "Default");
    Define(ignoreRaycast, "Ignore Raycast");
    Define(ui, "UI");
}

void Layers::Describe(Description<Layers>& type) {
    type.Name("VantroEngine.LayerMask");
    type.StaticMethod("NameToLayer", [](std::string_view name) { return Service<Layers>().NameToLayer(name); });
}

int Layers::NameToLayer(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    // Slots without a name are empty strings, so "" would otherwise match the first of them, layer
    // 1 after construction.
    return name.empty() || found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

}  // namespace vantro
