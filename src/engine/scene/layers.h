// The names of the layers by which cameras, lights and queries choose objects. The app names its own.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/reflect/object.h"

namespace vantro {

class Layers {
public:
    static constexpr int count = 32;
    static constexpr int ignoreRaycast = 2;
    static constexpr int ui = 5;

    Layers();

    static void Describe(Description<Layers>& type);

    void Define(int layer, std::string name) { names_.at(layer) = std::move(name); }
    int NameToLayer(std::string_view name) const;  // -1 when unknown.

private:
    std::array<std::string, count> names_;
};

// A mask has one bit for each layer; -1 has them all.
constexpr bool MaskHasLayer(int mask, int layer) {
    return ((static_cast<unsigned>(mask) >> layer) & 1) != 0;
}

}  // namespace vantro
