/*
 * Holds a picture in memory and hands it to the card in two steps. Edits go to `pixels_`, `Apply`
 * shares that bitmap with `pending_`, and the next `Bind` has `Upload` send it and let it go.
 * Editing a shared bitmap copies it first, so an applied picture stays as it was. Both formats are
 * stored with four channels; for Rgb24 the setters force the alpha to opaque.
 */
#include "engine/graphics/texture2d.h"

#include <algorithm>
#include <bit>
#include <map>

#include <GLES3/gl3.h>

#include "engine/graphics/draw_counters.h"
#include "engine/graphics/gl/framebuffer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen_target.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

struct SolidTextures {
    std::map<uint32_t, Ref<Texture2D>> byColor;
};

// Maps any coordinate into 0 to size - 1. With size 4, Repeat turns -1 into 3. Mirror has period
// 8, so 5 becomes 7 - 5 = 2, and -1 has phase 7 and becomes 0.
int Wrap(int coordinate, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(coordinate, 0, size - 1);
    const int period = mode == TextureWrapMode::Mirror ? 2 * size : size;
    // The remainder of a negative number is negative or zero in C++, hence the added period.
    const int phase = (coordinate % period + period) % period;
    return phase < size ? phase : period - 1 - phase;
}

}  // namespace

void Describe(Description<TextureFormat>& type) {
    type.Name("VantroEngine.TextureFormat")
        .Enumerators({{"Rgba32", TextureFormat::Rgba32}, {"Rgb24", TextureFormat::Rgb24}});
}

void Texture2D::Describe(Description<Texture2D>& type) {
    type.Name("VantroEngine.Texture2D").Base<Texture>();
    type.Constructor<int, int, TextureFormat, bool>().Defaults(TextureFormat::Rgba32, true);
    type.Property("format", &Texture2D::Format);
    type.Property("isReadable", &Texture2D::IsReadable);
    type.Method("GetPixel", &Texture2D::GetPixel);
    type.Method("SetPixel", &Texture2D::SetPixel);
    type.Method("SetPixels", [](Texture2D& self, const std::vector<Color>& colors) { self.SetPixels(colors); });
    type.Method("ReadPixels", &Texture2D::ReadPixels).Defaults(0, 0);
    type.Method("Apply", &Texture2D::Apply).Defaults(false);
    type.Method("LoadImage", [](Texture2D& self, const Bytes& file) { return self.LoadImage(file); });
    type.Method("EncodeToPng", &Texture2D::EncodeToPng);
    type.Method("EncodeToJpg", &Texture2D::EncodeToJpg).Defaults(75);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture2D(Bitmap(width, height, ToColor32(format == TextureFormat::Rgb24 ? Color::black : Color::clear)),
                mipmaps) {
    // Set here because a delegating constructor cannot initialize members itself.
    format_ = format;
}

// The base reads the size before the bitmap is moved away. `pending_` shares the pixels from the
// start, so the first `Bind` uploads them without an `Apply`.
Texture2D::Texture2D(Bitmap bitmap, bool mipmaps)
    : Texture(bitmap.width, bitmap.height, mipmaps),
      pixels_(std::make_shared<Bitmap>(std::move(bitmap))),
      pending_(pixels_) {}

Ref<Texture2D> Texture2D::FromImage(ByteView file, bool mipmaps) {
    // The single pixel is a placeholder that `LoadImage` replaces. Mipmaps are chosen here because
    // loading does not change that choice.
    const Ref<Texture2D> texture = Create<Texture2D>(1, 1, TextureFormat::Rgba32, mipmaps);
    return texture->LoadImage(file) ? texture : nullptr;
}

Texture2D& Texture2D::Solid(Color32 color) {
    // Whoever asks for the same colour gets the same texture, so an edit to it would show
    // everywhere.
    Ref<Texture2D>& texture = Service<SolidTextures>().byColor[std::bit_cast<uint32_t>(color)];
    if (!texture) texture = Create<Texture2D>(Bitmap(1, 1, color));
    return *texture;
}

const Bitmap& Texture2D::Pixels() const {
    if (!pixels_) throw Error("The texture \"{}\" is not readable", Name());
    return *pixels_;
}

Bitmap& Texture2D::EditPixels() {
    // The count is 2 while `pending_` shares the bitmap, so the first edit after `Apply` makes a
    // copy and later ones write in place. It is 0 for an unreadable texture, and `Pixels` then
    // throws.
    if (pixels_.use_count() != 1) pixels_ = std::make_shared<Bitmap>(Pixels());
    return *pixels_;
}

void Texture2D::FitFormat() {
    if (format_ == TextureFormat::Rgb24) pixels_->MakeOpaque();
}

void Texture2D::RequirePixelCount(size_t count) const {
    const size_t needed = Pixels().pixels.size();
    if (count != needed) throw Error("The texture \"{}\" has {} pixels, not {}", Name(), needed, count);
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(Pixels().At(Wrap(x, Width(), wrapMode), Wrap(y, Height(), wrapMode)));
}

std::vector<Color> Texture2D::GetPixels(int mipLevel) const {
    if (mipLevel < 0 || mipLevel >= MipmapCount()) {
        throw Error("The texture \"{}\" has no mip level {}", Name(), mipLevel);
    }
    const Bitmap* level = &Pixels();
    Bitmap smaller;
    // After the first round `level` points at `smaller` itself. That works because the halved
    // bitmap is complete before it is assigned.
    for (int i = 0; i < mipLevel; ++i) level = &(smaller = level->Halved());

    std::vector<Color> colors(level->pixels.size());
    std::ranges::transform(level->pixels, colors.begin(), ToColor);
    return colors;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Fetched before the bounds check, so an unreadable texture raises its error even for a pixel
    // outside.
    Bitmap& bitmap = EditPixels();
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
    bitmap.At(x, y) = ToColor32(format_ == TextureFormat::Rgb24 ? color.WithAlpha(1) : color);
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    // Checked before `EditPixels`, so a wrong count changes nothing and copies nothing.
    RequirePixelCount(colors.size());
    std::ranges::transform(colors, EditPixels().pixels.begin(), ToColor32);
    FitFormat();
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    RequirePixelCount(colors.size());
    std::ranges::copy(colors, EditPixels().pixels.begin());
    FitFormat();
}

void Texture2D::SetPixelBlock(int x, int y, const Bitmap& block) {
    EditPixels().Paste(block, x, y);
    FitFormat();
}

void Texture2D::SetBitmap(Bitmap bitmap) {
    // Compared before `SetSize`, which overwrites the old size.
    const bool resized = bitmap.width != Width() || bitmap.height != Height();
    if (resized) SetSize(bitmap.width, bitmap.height);
    // This also makes an unreadable texture readable again. At an unchanged size `pending_` is
    // left alone, so the new pixels wait for `Apply`.
    pixels_ = std::make_shared<Bitmap>(std::move(bitmap));
    FitFormat();
    // The old picture is gone with its storage, and something must be drawn.
    if (resized) pending_ = pixels_;
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    RenderTexture& target = RenderTexture::Active() ? *RenderTexture::Active() : ScreenTarget();
    const PixelRect wanted{TruncateToInt(source.x), TruncateToInt(source.y), TruncateToInt(source.width),
                           TruncateToInt(source.height)};
    const PixelRect area = wanted.ClippedTo(target.Width(), target.Height());
    if (area.IsEmpty()) return;
    // Moves the target by as much as clipping cut off the left and bottom. With source x -10 and
    // target x 5, the area starts at 0 and lands at 5 + 0 + 10 = 15. Summing in double avoids
    // integer overflow.
    SetPixelBlock(TruncateToInt(double{0} + x + area.x - wanted.x), TruncateToInt(double{0} + y + area.y - wanted.y),
                  target.Read(area));
}

void Texture2D::Apply(bool makeUnreadable) {
    // Without this, a second call on an unreadable texture would replace a picture still waiting
    // for upload with null.
    if (!pixels_) return;
    pending_ = pixels_;
    // `pending_` still owns the bitmap until it is uploaded.
    if (makeUnreadable) pixels_.reset();
}

bool Texture2D::LoadImage(ByteView file) {
    try {
        // Decoding comes first, so a file that fails there leaves the texture untouched.
        SetBitmap(DecodeImage(file));
    } catch (const Error&) {
        return false;
    }
    Apply();
    return true;
}

Bitmap Texture2D::Snapshot() {
    // The waiting picture is what the next draw would show. Without one, `Upload` has already run,
    // so the storage exists and can be read back.
    if (pending_) return *pending_;
    const GlName framebuffer = BindNewFramebuffer(StorageName());
    return ReadFramebuffer({0, 0, Width(), Height()});
}

// New storage needs no special case: `pending_` is set at construction and again on a resize, and
// fills the whole of level 0.
void Texture2D::Upload(bool /*storageIsNew*/) {
    if (!pending_) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pending_->pixels.data());
    // The smaller levels are computed from level 0, so this must follow its upload.
    if (MipmapCount() > 1) glGenerateMipmap(GL_TEXTURE_2D);
    pending_.reset();
    ++Service<DrawCounters>().textureUploads;
}

}  // namespace vantro
