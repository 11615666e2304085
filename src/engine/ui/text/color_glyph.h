// A colour font draws its glyphs at one size only: this makes them the size of the line.
#pragma once

#include <span>

#include "engine/graphics/bitmap.h"

namespace vantro {

// `bgra` holds premultiplied rows from the top, `pitch` bytes apart. The result is `width` x `height`, rows from the
// bottom, colours no longer premultiplied; a clear pixel is white, as the glyph atlas's ground is.
Bitmap ScaleColorGlyph(std::span<const uint8_t> bgra, int pitch, int fromWidth, int fromHeight, int width, int height);

}  // namespace vantro
