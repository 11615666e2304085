/*
 * Packs glyph bitmaps in rows, from left to right, into one square bitmap in memory, and remembers
 * where each went under all that its pixels depend on. A glyph that finds no room has the whole
 * bitmap emptied, and doubled up to a limit; the rectangles given out before are then stale, and
 * the generation rises to say so. Get changes memory alone, so Flush must follow it before new
 * glyphs can be drawn.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/clock.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// White, so that filtering at a glyph's edge does not darken it.
constexpr Color32 blank{255, 255, 255, 0};
// Around each glyph and part of its quad, so that turned or scaled text keeps smooth edges.
constexpr int margin = 1;

}  // namespace

AtlasGlyph GlyphAtlas::Get(const Glyph& glyph, float pixelsPerEm, int phase) {
    const std::tuple key(glyph.font, glyph.index, pixelsPerEm, phase, glyph.boldness);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    if (pixels_.width == 0) Clear(firstSide);
    const GlyphBitmap bitmap =
        glyph.font->Rasterise(glyph.index, pixelsPerEm, static_cast<float>(phase) / phases, glyph.boldness);
    std::optional<AtlasGlyph> added = Add(bitmap);
    if (!added && StartAgain()) added = Add(bitmap);
    return added ? glyphs_[key] = *added : AtlasGlyph{};
}

Texture2D& GlyphAtlas::GetTexture() {
    if (!texture_) {
        texture_ = Create<Texture2D>(Bitmap(1, 1, blank));
        texture_->wrapMode = TextureWrapMode::Clamp;
        // The texture starts as one blank pixel, so glyphs packed before it existed still have to
        // be sent.
        changed_ = pixels_.width > 0;
    }
    return *texture_;
}

void GlyphAtlas::Flush() {
    Texture2D& texture = GetTexture();
    if (!std::exchange(changed_, false)) return;
    texture.SetBitmap(pixels_);
    texture.Apply();
}

std::optional<AtlasGlyph> GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty() && bitmap.colors.empty()) return AtlasGlyph{};
    const glm::ivec2 size(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    // A full row is closed at the height of its tallest glyph, and the next one begins there.
    if (shelf_.width + size.x > pixels_.width) shelf_ = {0, shelf_.y + shelf_.height, 0, 0};
    if (size.x > pixels_.width || shelf_.y + size.y > pixels_.height) return std::nullopt;

    const glm::ivec2 corner(shelf_.width, shelf_.y);
    shelf_.width += size.x;
    shelf_.height = std::max(shelf_.height, size.y);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const size_t i = static_cast<size_t>(y) * bitmap.width + x;
            Color32& pixel = pixels_.At(corner.x + margin + x, corner.y + margin + y);
            if (bitmap.colors.empty()) {
                // The blank bitmap's white stays, for the text's colour to tint.
                pixel.a = bitmap.coverage[i];
            } else {
                pixel = bitmap.colors[i];
            }
        }
    }
    changed_ = true;

    const Vector2 fromPen(bitmap.left - margin, bitmap.bottom - margin);
    const auto side = static_cast<float>(pixels_.width);
    return AtlasGlyph{Rect::FromCorners(fromPen, fromPen + Vector2(size)),
                      Rect::FromCorners(Vector2(corner) / side, Vector2(corner + size) / side)};
}

bool GlyphAtlas::StartAgain() {
    const int64_t frame = Service<Clock>().FrameCount();
    // The side goes from 512 to 1024 to 2048. At 2048 it is not emptied twice in one frame, or a
    // text that needs more than fits would be built again without end.
    if (pixels_.width == largestSide && emptiedInFrame_ == frame) return false;
    emptiedInFrame_ = frame;
    ++generation_;
    Clear(std::min(pixels_.width * 2, largestSide));
    return true;
}

void GlyphAtlas::Clear(int side) {
    glyphs_.clear();
    pixels_ = Bitmap(side, side, blank);
    shelf_ = {};
}

}  // namespace vantro
