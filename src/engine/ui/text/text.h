// Shows UTF-8 text, rasterised at the canvas's true scale.
//
// Its mesh has four vertices for each character (code point) up to the last line shown, in the order of
// `UiMesh::AddQuad`; those of spaces, line breaks, tags and the characters that shaping joins to the glyph of the first
// (an emoji's skin tone, a syllable's vowel signs) enclose nothing. The few glyphs that shaping makes beyond one for a
// character follow them all. Rich text knows <color=#RRGGBB>, <b>, and <quad size=N />, which keeps a square free for a
// picture and has that square as the quad of its "<".
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic/graphic.h"
#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout_source.h"

namespace vantro {

class TextLayout;

enum class FontStyle { Normal, Bold };
void Describe(Description<FontStyle>& type);

enum class HorizontalWrapMode { Wrap, Overflow };
void Describe(Description<HorizontalWrapMode>& type);

// Truncating drops the lines that do not fit, but never the first.
enum class VerticalWrapMode { Truncate, Overflow };
void Describe(Description<VerticalWrapMode>& type);

class Text : public Graphic, public LayoutSource {
public:
    static constexpr int largestFontSize = 1000;

    static void Describe(Description<Text>& type);

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text) { SetMetric(text_, text); }

    int FontSize() const { return fontSize_; }  // The em, in UI units.
    void SetFontSize(int size) { SetMetric(fontSize_, std::clamp(size, 1, largestFontSize)); }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { SetMetric(fontStyle_, style); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor) { SetMetric(lineSpacing_, std::isfinite(factor) ? factor : 1); }
    bool SupportsRichText() const { return richText_; }
    void SetSupportRichText(bool supports) { SetMetric(richText_, supports); }

    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { SetShape(alignment_, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetMetric(horizontalOverflow_, mode); }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetShape(verticalOverflow_, mode); }

    // Without wrapping; and when wrapped at the rectangle's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Where a caret before that character stands, in the text's own space: no width, and the height of its line. Any
    // index past the last character is the text's end.
    Rect CaretRect(size_t characterIndex) const;
    // In the same space, the boxes that those characters fill: one for each stretch of them side by side on a line,
    // as mixed directions part them.
    std::vector<Rect> CharacterBoxes(size_t begin, size_t end) const;

    Texture* MainTexture() const override;
    float PreferredSize(int axis) const override;
    void Rebuild(CanvasUpdate stage) override;

protected:
    // What is laid out, for a subclass that shows something other than its text.
    virtual const std::string& ShownText() const { return text_; }

    void OnPopulateMesh(UiMesh& mesh) override;

private:
    template <class T>
    void SetMetric(T& setting, const T& value) {
        if (SetShape(setting, value)) SetLayoutDirty();
    }

    TextLayout LayOut(bool wrapped) const;
    TextLayout LayOutInRect() const;
    void AddCharacters(UiMesh& mesh) const;

    std::string text_;
    int fontSize_ = 40;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace vantro
