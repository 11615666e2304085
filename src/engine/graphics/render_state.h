// The choices of the fixed stages of drawing. Their numbers are what a material's properties hold where a shader binds
// a choice to one.
#pragma once

#include <cstdint>

#include "engine/reflect/object.h"

namespace vantro {

enum class BlendMode {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class CullMode { Off, Front, Back };
enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep, Zero, Replace, Increment, Decrement };

void Describe(Description<BlendMode>& type);
void Describe(Description<CullMode>& type);
void Describe(Description<CompareFunction>& type);
void Describe(Description<StencilOp>& type);

// A pixel is drawn where `reference` compares so with the stencil buffer, which `pass` then changes.
struct Stencil {
    CompareFunction compare = CompareFunction::Always;
    uint8_t reference = 0;
    StencilOp pass = StencilOp::Keep;

    bool operator==(const Stencil&) const = default;
};

// Lower queues are drawn first. Up to `lastOpaque` near things come before far ones, above it after them.
struct RenderQueue {
    static constexpr int opaque = 2000;
    static constexpr int lastOpaque = 2500;
    static constexpr int transparent = 3000;
};

}  // namespace vantro
