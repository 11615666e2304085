// The scale of the flat layers in the world.
#pragma once

namespace vantro {

// Whatever a sprite's own setting.
constexpr float unitsPerDesignPixel = 0.01f;

}  // namespace vantro
