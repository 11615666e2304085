// A `.shader` text taken apart. docs/graphics.md describes the format.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/property_block.h"
#include "engine/graphics/render_state.h"

namespace vantro {

// One choice of the drawing state: fixed, or whatever number a property holds.
struct StateChoice {
    template <class T>
    explicit StateChoice(T choice) : fixed(static_cast<int>(choice)) {}

    int fixed;
    std::string property;
};

struct ShaderSource {
    enum class PropertyKind { Float, Color, Vector, Texture };

    struct Property {
        std::string name;
        PropertyKind kind;
        Color32 emptyTexture;  // What an empty texture slot samples as.
    };

    struct Keyword {
        std::string name;
        std::string texture;  // If named, the keyword is also on while that slot is filled.
    };

    using IncludeReader = std::function<std::string(const std::string& name)>;

    // Raises an `Error` with the line's number.
    static ShaderSource Parse(std::string_view text, const IncludeReader& readInclude);

    std::string name;
    int queue = RenderQueue::opaque;
    std::vector<Property> properties;
    PropertyBlock defaults;
    std::vector<Keyword> keywords;

    StateChoice blendSource{BlendMode::One};
    StateChoice blendDestination{BlendMode::Zero};
    StateChoice alphaSource{BlendMode::One};
    StateChoice alphaDestination{BlendMode::Zero};
    StateChoice cull{CullMode::Back};
    StateChoice depthTest{CompareFunction::LessEqual};
    StateChoice depthWrite{true};
    StateChoice colorWrite{true};
    StateChoice stencilCompare{CompareFunction::Always};
    StateChoice stencilReference{0};
    StateChoice stencilPass{StencilOp::Keep};

    // GLSL.
    std::string shared;
    std::string vertex;
    std::string fragment;
};

}  // namespace vantro
