#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// FreeType's lengths are in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

}  // namespace

struct Font::Face {
    Bytes file;  // FreeType reads from it for as long as the face is open.
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(ByteView file) : face_(std::make_unique<Face>()) {
    face_->file.assign(file.begin(), file.end());
    const bool opened = FT_Init_FreeType(&face_->library) == 0 &&
                        FT_New_Memory_Face(face_->library, face_->file.data(), std::ssize(file), 0, &face_->face) == 0;
    if (!opened || !FT_IS_SCALABLE(face_->face)) throw Error("The file is no scalable font");
}

Font::~Font() = default;

void Font::Describe(Description<Font>& type) {
    type.Name("VantroEngine.Font").Base<Object>().Native();
}

unsigned Font::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(face_->face, character);
}

float Font::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face_->face->units_per_EM;
}

GlyphBitmap Font::Rasterise(unsigned glyph, float pixelsPerEm, float shift) const {
    FT_Face face = face_->face;
    // Light hinting fits heights to the pixel grid and leaves widths alone.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    const auto height = static_cast<int>(source.rows);
    GlyphBitmap bitmap{face->glyph->bitmap_left, face->glyph->bitmap_top - height, static_cast<int>(source.width),
                       height};
    for (ptrdiff_t row = height - 1; row >= 0; --row) {
        const uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
    return bitmap;
}

}  // namespace vantro
