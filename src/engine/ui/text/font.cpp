/*
 * Opens a font file with both FreeType, which draws glyphs, and HarfBuzz, which chooses and places
 * them. Shape turns text into glyph indices with measures in ems, independent of size; Rasterise
 * then draws one such index at a given size, as coverage or, for a font of colour pictures,
 * through RasteriseInColor. The two libraries read the same bytes, which Face owns together with
 * their handles. Drawing sets the size and fills the one glyph slot of the shared FreeType face,
 * so although Rasterise is const, calls on one font must not overlap.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "engine/reflect/describe.h"
#include "engine/ui/text/color_glyph.h"

namespace vantro {
namespace {

// FreeType's lengths are in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

}  // namespace

struct Font::Face {
    Bytes file;  // FreeType and HarfBuzz read from it for as long as the face is open.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    // Closing the library also closes the FreeType face. The body runs before the members are
    // destroyed, so the bytes outlive both readers, and it runs as well when the constructor of
    // Font throws.
    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }
};

Font::Font(ByteView file) : face_(std::make_unique<Face>()) {
    face_->file.assign(file.begin(), file.end());
    const bool opened = FT_Init_FreeType(&face_->library) == 0 &&
                        FT_New_Memory_Face(face_->library, face_->file.data(), std::ssize(file), 0, &face_->face) == 0;
    // The face may be looked at only once it has opened. A font with colours but no fixed sizes
    // does not count as colored and is drawn from its outlines.
    colored_ = opened && FT_HAS_COLOR(face_->face) && face_->face->num_fixed_sizes > 0;
    if (!opened || !(FT_IS_SCALABLE(face_->face) || colored_)) throw Error("The file is no scalable font");

    // The blob refers to the bytes without copying them, so `file` must not change or move from
    // here on.
    hb_blob_t* blob =
        hb_blob_create(reinterpret_cast<const char*>(face_->file.data()), static_cast<unsigned>(face_->file.size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    face_->shaper = hb_font_create(face);
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so only the
    // local holds are given up here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because the unique_ptr can delete a Face only where that type is complete.
Font::~Font() = default;

void Font::Describe(Description<Font>& type) {
    type.Name("VantroEngine.Font").Base<Object>().Native();
}

unsigned Font::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(face_->face, character);
}

GlyphBitmap Font::Rasterise(unsigned glyph, float pixelsPerEm, float shift, float boldness) const {
    if (IsColored()) return RasteriseInColor(glyph, pixelsPerEm);
    FT_Face face = face_->face;
    // Light hinting fits heights to the pixel grid and leaves widths alone.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // A boldness of 0.02 at 50 pixels an em is a strength of one pixel, 64 in FreeType's units.
    if (boldness > 0) {
        // It grows by half the strength on each side; its advance grows by the strength, so it moves right by half.
        const FT_Pos strength = ToFixed(boldness * pixelsPerEm);
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength);
        FT_Outline_Translate(&face->glyph->outline, strength / 2, 0);
    }
    // The shift must come before rendering, as it changes how much of each pixel the outline
    // covers: 0.25 of a pixel moves it by 16 units.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    const auto height = static_cast<int>(source.rows);
    // FreeType gives the top edge above the baseline: a top of 10 and a height of 13 put the
    // bottom at -3.
    GlyphBitmap bitmap{face->glyph->bitmap_left, face->glyph->bitmap_top - height, static_cast<int>(source.width),
                       height};
    // FreeType's rows start at the top, so they are copied from the last one back. Rows lie
    // `pitch` bytes apart, which may be more than the width. A blank glyph, such as a space, has
    // no rows and keeps its coverage empty.
    for (ptrdiff_t row = height - 1; row >= 0; --row) {
        const uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
    return bitmap;
}

GlyphBitmap Font::RasteriseInColor(unsigned glyph, float pixelsPerEm) const {
    FT_Face face = face_->face;
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};

    // A picture of 136 x 128 made for 128 pixels an em is scaled by 0.25 for 32, to 34 x 32.
    const float scale = pixelsPerEm / face->size->metrics.y_ppem;
    const auto fromWidth = static_cast<int>(source.width);
    const auto fromHeight = static_cast<int>(source.rows);
    // A tiny size could round to 0, by which the scaling would divide.
    const int width = std::max(1, RoundToInt(static_cast<float>(fromWidth) * scale));
    const int height = std::max(1, RoundToInt(static_cast<float>(fromHeight) * scale));
    const int top = RoundToInt(static_cast<float>(face->glyph->bitmap_top) * scale);
    Bitmap scaled = ScaleColorGlyph({source.buffer, static_cast<size_t>(source.pitch) * source.rows}, source.pitch,
                                    fromWidth, fromHeight, width, height);
    return {RoundToInt(static_cast<float>(face->glyph->bitmap_left) * scale),
            top - height,
            width,
            height,
            {},
            std::move(scaled.pixels)};
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, bool rightToLeft) const {
    hb_buffer_t* buffer = hb_buffer_create();
    // Each character that the font does not join keeps a glyph of its own.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // This fills in only what is still unset, the script and the language, so the direction chosen
    // above stands.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face_->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    int unitsPerEm = 0;
    hb_font_get_scale(face_->shaper, &unitsPerEm, nullptr);
    std::vector<ShapedGlyph> glyphs;
    // The font's scale was never set, so it is HarfBuzz's default, the face's units per em: an
    // advance of 600 at 1000 units is 0.6.
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / static_cast<float>(unitsPerEm); };
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(face_->shaper, infos[i].codepoint, &ink);
        const float offsetY = ems(positions[i].y_offset);
        // The cluster is the character's index in `text`, so for right-to-left text it falls from
        // glyph to glyph. HarfBuzz measures ink height downwards as a negative number: a bearing
        // of 700 and a height of -900 at 1000 units give a top of 0.7 and a bottom of -0.2.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance), ems(positions[i].x_offset),
                          offsetY, offsetY + ems(ink.y_bearing), offsetY + ems(ink.y_bearing + ink.height)});
    }
    // The infos and positions belong to the buffer, so it goes only after they have been copied.
    hb_buffer_destroy(buffer);
    return glyphs;
}

}  // namespace vantro
