// A texture whose pixels come from a file or from code. Changes to them are drawn only after `Apply`.
//
// Rows count from the bottom. Reading or writing the pixels of a texture that is not readable raises an `Error`.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/texture.h"

namespace vantro {

enum class TextureFormat { Rgba32, Rgb24 };  // Without an alpha channel every pixel is opaque.
void Describe(Description<TextureFormat>& type);

class Texture2D : public Texture {
public:
    // Transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = true);
    // Already applied.
    explicit Texture2D(Bitmap bitmap, bool mipmaps = false);

    static void Describe(Description<Texture2D>& type);

    // Of a PNG or JPG; null for anything else.
    static Ref<Texture2D> FromImage(ByteView file, bool mipmaps = false);

    // One pixel, shared.
    static Texture2D& Solid(Color32 color);
    static Texture2D& White() { return Solid({255, 255, 255, 255}); }

    TextureFormat Format() const { return format_; }
    bool IsReadable() const { return pixels_ != nullptr; }

    const Bitmap& Pixels() const;
    Color GetPixel(int x, int y) const;  // Outside the picture, as the wrap mode says.
    std::vector<Color> GetPixels(int mipLevel = 0) const;

    void SetPixel(int x, int y, const Color& color);  // Ignored outside the picture.
    // One for each pixel, or an `Error`.
    void SetPixels(std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    void SetPixelBlock(int x, int y, const Bitmap& block);  // What falls outside is left out.
    // Replaces size and pixels.
    void SetBitmap(Bitmap bitmap);
    // From the active render target, to (x, y) of this texture. What lies outside either is left out.
    void ReadPixels(const Rect& source, int x = 0, int y = 0);

    // Mip levels follow by themselves.
    void Apply(bool makeUnreadable = false);

    // Replaces size and pixels with those of a PNG or JPG and applies them. False, and no change, for anything else.
    bool LoadImage(ByteView file);
    Bytes EncodeToPng() const { return EncodePng(Pixels()); }
    Bytes EncodeToJpg(int quality = 75) const { return EncodeJpg(Pixels(), quality); }

    Bitmap Snapshot() override;

private:
    void Upload(bool storageIsNew) override;
    Bitmap& EditPixels();
    void FitFormat();
    void RequirePixelCount(size_t count) const;

    TextureFormat format_ = TextureFormat::Rgba32;
    std::shared_ptr<Bitmap> pixels_;
    // What was applied and has yet to reach the card. It shares `pixels_` until they are edited again.
    std::shared_ptr<const Bitmap> pending_;
};

}  // namespace vantro
