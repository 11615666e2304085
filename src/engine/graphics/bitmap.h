// A picture in memory, and its PNG and JPG forms. Nothing here needs an engine or a graphics context.
#pragma once

#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/color.h"

namespace vantro {

// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // What of it lies on a picture of that size.
    PixelRect ClippedTo(int pictureWidth, int pictureHeight) const;

    bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
    // Sizes come from files and scripts, so they are bounded: a picture takes at most 64 MB.
    static constexpr int longestSide = 8192;
    static constexpr int mostPixels = 4096 * 4096;

    // Raises an `Error` for an empty picture or one beyond the bounds.
    static void RequireSize(int width, int height);

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    // Unchecked.
    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    Bitmap Cropped(const PixelRect& area) const;   // Raises an `Error` unless the area lies inside.
    Bitmap Halved() const;                         // The next mip level.
    void Paste(const Bitmap& part, int x, int y);  // What falls outside is left out.
    void MakeOpaque();

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // Row by row from the bottom.
};

// PNG or JPG, told apart by content. Raises an `Error` that says what is wrong.
Bitmap DecodeImage(ByteView file);
Bytes EncodePng(const Bitmap& bitmap);
Bytes EncodeJpg(const Bitmap& bitmap, int quality = 75);

}  // namespace vantro
