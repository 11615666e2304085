// The folders in which the names of a slime record are looked up, and the render quality that chooses among them.
#pragma once

#include <string>

#include "engine/base/engine.h"

namespace vantro {

// Among the built-in resources, which are found in a list: no name can lead outside them.
inline const std::string audioPath = "Audio/";
inline const std::string materialHighPath = "Materials/";
inline const std::string materialLowPath = "Materials-Low/";
inline const std::string meshPath = "Meshes/";
inline const std::string texturePath = "Textures/";
inline const std::string addedTexturePath = "Textures_add/";

// The name of a texture that the player painted. A record keeps its pixels, not just its name.
constexpr char userTexture[] = "__user";
// The activities paint at this width and height, and so nothing painted is larger.
constexpr int userTextureSide = 256;

enum class RenderQuality { Low = 10, High = 100 };

// One for both hosts and the records: `Service<SlimeQuality>()`.
struct SlimeQuality {
    RenderQuality renderQuality = RenderQuality::High;

    static bool IsHigh() { return Service<SlimeQuality>().renderQuality == RenderQuality::High; }
};

}  // namespace vantro
