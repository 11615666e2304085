// What is done to the bound framebuffer as a whole.
#pragma once

#include <optional>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gl/gl_name.h"

namespace vantro {

// Makes and binds a framebuffer that draws into the texture.
GlName BindNewFramebuffer(unsigned texture);

Bitmap ReadFramebuffer(const PixelRect& area);

// The stencil is always cleared. Without an area, everywhere.
void ClearFramebuffer(std::optional<Color> color, bool depth, std::optional<PixelRect> area = {});

}  // namespace vantro
