/*
 * Resizes, crops and turns textures. Scaling draws the source into a temporary target of the
 * wanted size and reads the pixels back, while cropping and turning work on the pixels in memory.
 * Cropping comes before scaling, so that the scaler gets a picture that already has nearly the
 * target's aspect.
 */
#include "core/util/texture_scaler.h"

#include <algorithm>

#include "engine/graphics/immediate.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

float AspectOf(const Texture& texture) {
    return static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
}

// How far the source reaches beyond each side of the target, as a share of the target.
Vector2 Overhang(float sourceAspect, float targetAspect) {
    // A source of aspect 2 on a square target gives 0.5 on each side: it is drawn from -0.5 to
    // 1.5, and its middle half fills the target.
    if (sourceAspect > targetAspect) return {(sourceAspect - targetAspect) / 2, 0};
    return {0, (1 / sourceAspect - 1 / targetAspect) / 2};
}

Bitmap DrawScaled(Texture2D& source, int width, int height, bool flipX, bool flipY, FilterMode mode) {
    const TemporaryTarget target(width, height);
    source.filterMode = mode;
    source.Apply();

    Immediate draw(*target);
    // A flip swaps the two ends of its axis, so the rectangle drawn below is the same with or
    // without one.
    draw.SetPixelSpace(flipX ? 1 : 0, flipX ? 0 : 1, flipY ? 0 : 1, flipY ? 1 : 0);
    const Vector2 overhang = Overhang(AspectOf(source), AspectOf(*target));
    draw.DrawTexture(Rect::FromCorners(-overhang, 1.0f + overhang), source);
    return target->Snapshot();
}

}  // namespace

void TextureScaler::scale(Texture2D& texture, int width, int height, bool flipX, bool flipY, FilterMode mode) {
    // The drawing is finished and read back before the texture's pixels are replaced, so one
    // texture can be both source and result.
    texture.SetBitmap(DrawScaled(texture, width, height, flipX, flipY, mode));
    texture.Apply();
}

Ref<Texture2D> TextureScaler::scaled(Texture2D& source, int width, int height, bool flipX, bool flipY,
                                     FilterMode mode) {
    Ref<Texture2D> result = Create<Texture2D>(width, height);
    result->SetBitmap(DrawScaled(source, width, height, flipX, flipY, mode));
    return result;
}

Ref<Texture2D> TextureScaler::CropAndScale(const Texture2D& source, int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    PixelRect crop{0, 0, source.Width(), source.Height()};
    // A source of 400 by 200 for a square target is too wide: the width becomes 200 and x becomes
    // 100. The clamp keeps at least one pixel for extreme aspects and stops rounding from going
    // past the source.
    if (AspectOf(source) < aspect) {
        crop.height = std::clamp(RoundToInt(static_cast<float>(crop.width) / aspect), 1, crop.height);
    } else {
        crop.width = std::clamp(RoundToInt(static_cast<float>(crop.height) * aspect), 1, crop.width);
    }
    crop.x = (source.Width() - crop.width) / 2;
    crop.y = (source.Height() - crop.height) / 2;

    Ref<Texture2D> result = Create<Texture2D>(source.Pixels().Cropped(crop));
    scale(*result, width, height);
    return result;
}

Ref<Texture2D> TextureScaler::rotateCW(const Texture2D& source) {
    const Bitmap& pixels = source.Pixels();
    Bitmap turned(pixels.height, pixels.width);
    for (int y = 0; y < pixels.height; ++y) {
        // Rows become columns, the first one last: in a picture 3 wide and 2 high, (0, 0) goes to
        // (1, 0) and (2, 1) goes to (0, 2).
        for (int x = 0; x < pixels.width; ++x) turned.At(pixels.height - 1 - y, x) = pixels.At(x, y);
    }
    // Made before the bitmap is moved from, because its size is still read here.
    Ref<Texture2D> result = Create<Texture2D>(turned.width, turned.height, source.Format(), false);
    result->SetBitmap(std::move(turned));
    result->Apply();
    return result;
}

}  // namespace vantro
