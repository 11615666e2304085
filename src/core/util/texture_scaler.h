// Rescales textures on the graphics card. For a square target the source covers it, centred, and the excess is cut off.
#pragma once

#include "engine/graphics/texture2d.h"

namespace vantro {

class TextureScaler {
public:
    // In place. Both leave `mode` as the source's filter mode.
    static void scale(Texture2D& texture, int width, int height, bool flipX = false, bool flipY = false,
                      FilterMode mode = FilterMode::Trilinear);
    // Into a new texture, which the caller must apply.
    static Ref<Texture2D> scaled(Texture2D& source, int width, int height, bool flipX = false, bool flipY = false,
                                 FilterMode mode = FilterMode::Trilinear);

    // The largest centred part with the target's aspect, scaled to the target.
    static Ref<Texture2D> CropAndScale(const Texture2D& source, int width, int height);

    // A quarter turn, clockwise when the first row is taken as the top one.
    static Ref<Texture2D> rotateCW(const Texture2D& source);
};

}  // namespace vantro
