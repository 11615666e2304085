/*
 * Measures a text and turns it into a mesh of quads. No layout is kept: each measurement and each
 * mesh lays the text out afresh from the present settings and rectangle. Building a mesh asks the
 * atlas that all texts share for its glyphs; if the atlas starts again meanwhile, the mesh is
 * built once more and the active texts are marked for rebuilding. What the atlas gathered is sent
 * to the texture in the late pre-render stage.
 */
#include "engine/ui/text/text.h"

#include <limits>

#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/fit_on_one_line.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace vantro {
namespace {

// Above this many pixels for an em, a third of a pixel in the spacing does not show.
constexpr float largestFinelyPlacedEm = 40;

// The quad lies on whole pixels, counted from the text's origin, so that each texel meets exactly one pixel.
void AddGlyph(UiMesh& mesh, const Glyph& placed, Vector2 at, Color32 color, float fontSize, float pixelsPerUnit) {
    const float em = fontSize * pixelsPerUnit;
    // An emoji is a picture, scaled: a shift by part of a pixel would not show in it.
    const float phases = em <= largestFinelyPlacedEm && !placed.IsEmoji() ? GlyphAtlas::phases : 1;
    // With 3 phases and one pixel per unit, 10.4 becomes 31 thirds. The pen is then at 10 and the
    // phase is 1. Rounding the pen down, not to the nearest, keeps the phase between 0 and 2.
    const float x = std::round(at.x * pixelsPerUnit * phases) / phases;
    const Vector2 pen(std::floor(x), std::round(at.y * pixelsPerUnit));
    const AtlasGlyph glyph = Service<GlyphAtlas>().Get(placed, em, RoundToInt((x - pen.x) * phases));
    // The atlas answers in pixels from the pen, the mesh wants UI units.
    const Rect area =
        Rect::FromCorners((pen + glyph.area.Min()) / pixelsPerUnit, (pen + glyph.area.Max()) / pixelsPerUnit);
    mesh.AddQuad(area, color, glyph.uv);
}

// The vertices alone are dirtied, since no layout depends on where a glyph lies in the atlas.
void DirtyAllTexts() {
    for (const GameObject* object : Service<Scene>().ActiveObjects()) {
        if (auto* text = object->GetComponent<Text>()) text->SetVerticesDirty();
    }
}

}  // namespace

void Describe(Description<FontStyle>& type) {
    type.Name("VantroEngine.FontStyle").Enumerators({{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}});
}

void Describe(Description<HorizontalWrapMode>& type) {
    using enum HorizontalWrapMode;
    type.Name("VantroEngine.HorizontalWrapMode").Enumerators({{"Wrap", Wrap}, {"Overflow", Overflow}});
}

void Describe(Description<VerticalWrapMode>& type) {
    using enum VerticalWrapMode;
    type.Name("VantroEngine.VerticalWrapMode").Enumerators({{"Truncate", Truncate}, {"Overflow", Overflow}});
}

void Text::Describe(Description<Text>& type) {
    type.Name("VantroEngine.Text").Base<Graphic>();
    type.Property("text", &Text::GetText, &Text::SetText).Stored();
    type.Property("fontSize", &Text::FontSize, &Text::SetFontSize).Stored();
    type.Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle).Stored();
    type.Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing).Stored();
    type.Property("supportRichText", &Text::SupportsRichText, &Text::SetSupportRichText).Stored();
    type.Property("alignment", &Text::Alignment, &Text::SetAlignment).Stored();
    type.Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow).Stored();
    type.Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow).Stored();
    type.Property("preferredWidth", &Text::PreferredWidth);
    type.Property("preferredHeight", &Text::PreferredHeight);
    type.Method("FitOnOneLine", &FitOnOneLine);
}

float Text::PreferredWidth() const {
    return LayOut(false).Size().x;
}

// The number of lines hangs on the rectangle's width, so that must be settled before this is
// asked. Lines that the rectangle would cut off are counted too.
float Text::PreferredHeight() const {
    return LayOut(horizontalOverflow_ == HorizontalWrapMode::Wrap).Size().y;
}

Rect Text::CaretRect(size_t characterIndex) const {
    const TextLayout layout = LayOutInRect();
    return layout.CaretAt(layout.PenAt(characterIndex));
}

std::vector<Rect> Text::CharacterBoxes(size_t begin, size_t end) const {
    return LayOutInRect().Boxes(begin, end);
}

Texture* Text::MainTexture() const {
    return &Service<GlyphAtlas>().GetTexture();
}

float Text::PreferredSize(int axis) const {
    return axis == 0 ? PreferredWidth() : PreferredHeight();
}

void Text::Rebuild(CanvasUpdate stage) {
    Graphic::Rebuild(stage);
    // Comes after the base class's work, so that glyphs added there are sent as well. With nothing
    // new it costs next to nothing.
    if (stage == CanvasUpdate::LatePreRender) Service<GlyphAtlas>().Flush();
}

void Text::OnPopulateMesh(UiMesh& mesh) {
    GetRenderer().snapsToPixels = true;
    const GlyphAtlas& atlas = Service<GlyphAtlas>();
    // A generation that rose midway means that quads already in the mesh point at places since
    // given to other glyphs, so all are made anew. This comes to an end because the atlas refuses
    // to empty itself again in one frame once it has its largest size; glyphs beyond that stay
    // empty.
    while (true) {
        const int generation = atlas.Generation();
        AddCharacters(mesh);
        if (atlas.Generation() == generation) return;
        mesh.Clear();
        DirtyAllTexts();
    }
}

TextLayout Text::LayOut(bool wrapped) const {
    const TextStyle style{static_cast<float>(fontSize_), lineSpacing_, fontStyle_ == FontStyle::Bold, richText_};
    // No line is wider than infinity, so only line breaks in the text end one.
    return {ShownText(), style, wrapped ? GetRectTransform().GetRect().width : std::numeric_limits<float>::infinity()};
}

TextLayout Text::LayOutInRect() const {
    const Rect& rect = GetRectTransform().GetRect();
    TextLayout layout = LayOut(horizontalOverflow_ == HorizontalWrapMode::Wrap);
    // Must come before aligning, which shares out the height that the remaining lines leave free.
    if (verticalOverflow_ == VerticalWrapMode::Truncate) layout.Truncate(rect.height);
    layout.Align(rect, alignment_);
    return layout;
}

void Text::AddCharacters(UiMesh& mesh) const {
    Canvas* canvas = GetCanvas();
    const auto fontSize = static_cast<float>(fontSize_);
    // Caps the em in pixels, not the size on screen. Font size 200 at scale 2 would need 400
    // pixels; it gets 256 / 200 = 1.28 pixels per unit, and dividing by the same number in
    // AddGlyph brings the quads back to 200 units.
    const float pixelsPerUnit = std::min(canvas ? canvas->ScaleFactor() : 1, GlyphAtlas::largestEm / fontSize);
    const TextLayout layout = LayOutInRect();
    const auto colorOf = [&](const PlacedCharacter& character, const Glyph& glyph) {
        // The alphas multiply: a tag's 0.5 in a text of 0.5 shows as 0.25.
        const Color color =
            character.color ? character.color->WithAlpha(character.color->a * GetColor().a) : GetColor();
        // An emoji keeps its own colours, and fades with the text.
        return ToColor32(glyph.IsEmoji() ? Color::white.WithAlpha(color.a) : color);
    };
    // A character without ink still adds its quad, so that the vertices of character i begin at 4
    // * i.
    for (const PlacedCharacter& character : layout.Characters()) {
        const Color32 color = colorOf(character, character.glyph);
        if (character.glyph.font) {
            AddGlyph(mesh, character.glyph, character.pen + character.glyphOffset, color, fontSize, pixelsPerUnit);
        } else {
            // It samples only the atlas's blank corner, so no effect on its colours can make it show.
            mesh.AddQuad(Rect::FromCorners(character.pen, character.pen + character.squareSize), color, {});
        }
    }
    // After every character's own four vertices.
    for (const PlacedCharacter& character : layout.Characters()) {
        for (const PlacedGlyph& more : character.moreGlyphs) {
            AddGlyph(mesh, more.glyph, character.pen + more.offset, colorOf(character, more.glyph), fontSize,
                     pixelsPerUnit);
        }
    }
}

}  // namespace vantro
