// What the painters set on their materials; the shaders in Shaders/Paint say what each property does.
#pragma once

#include <string_view>

#include "engine/graphics/material.h"
#include "engine/graphics/render_state.h"

namespace vantro::paint_property {

constexpr std::string_view sourceTex = "_SourceTex";
constexpr std::string_view renderTex = "_RenderTex";
constexpr std::string_view maskTex = "_MaskTex";
constexpr std::string_view alpha = "_Alpha";
constexpr std::string_view cutoff = "_Cutoff";
constexpr std::string_view factorA = "_FactorA";
constexpr std::string_view cullMode = "_CullMode";

inline void SetBlend(Material& material, BlendMode source, BlendMode destination) {
    material.SetFloat("_BlendSrc", static_cast<float>(source));
    material.SetFloat("_BlendDst", static_cast<float>(destination));
}

}  // namespace vantro::paint_property
