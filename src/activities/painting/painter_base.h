// What the three painters share: the pen's settings, the open stroke, the eraser and the canvas that they paint into.
//
// Scribbling paints coverage into the canvas's alpha, through which a material reveals the source picture. Lines paint
// the picture itself, premultiplied.
#pragma once

#include <optional>
#include <vector>

#include "activities/painting/canvas_space.h"
#include "activities/painting/pen.h"
#include "engine/scene/game_object.h"

namespace vantro {

class PainterBase : public Component {
public:
    static void Describe(Description<PainterBase>& type);

    bool useVectorGraphic = true;  // Strokes are solid lines; otherwise rows of stamps.
    float brushScale = 1;
    float drawLerpDamp = 0.02f;  // The distance between stamps, as a share of the pen's size.
    Color penColor = Color::white;
    std::vector<Color> paintColorful;  // What a rainbow line moves through, the second first.
    float colorChangeRate = 1;         // Colours a second.
    bool isAutoInit = false;
    bool isAutoDestroy = true;
    bool isShowSource = false;

    // Once; it does nothing more while the painter is initialised.
    virtual void Init() = 0;
    bool IsInited() const { return inited_; }

    virtual Texture* PenShape() const = 0;

    bool IsErase() const { return erasing_; }
    void SetErase(bool erasing);

    // The next step starts a new stroke.
    void EndDraw() { strokeEnd_.reset(); }

    // Both take the canvas when given none. A reset leaves an eraser everything to erase.
    void ResetCanvas(RenderTexture* target = nullptr) const;
    void ClearCanvas(RenderTexture* target = nullptr) const;
    // As if every pixel had been scribbled over. Not for lines.
    void ShowScribbleComplete() const;

protected:
    // Each painter numbers its kinds of painting in its own way; this is what they mean.
    enum class Style { Scribble, Line, RainbowLine, None };

    template <class PaintType>
    static Style StyleOf(PaintType type) {
        if (type == PaintType::DrawLine) return Style::Line;
        if (type == PaintType::DrawColorfulLine) return Style::RainbowLine;
        return type == PaintType::None ? Style::None : Style::Scribble;
    }
    virtual Style GetStyle() const = 0;
    bool DrawsLines() const { return GetStyle() == Style::Line || GetStyle() == Style::RainbowLine; }

    void Start() override;

    // Sets the pen material, which must exist, for the style and the eraser.
    virtual void SetUpPen();
    void SetPenBlend();
    // What the canvas starts as.
    void PrimeCanvas() const;

    // Opens a stroke at `pixel`, or draws on to it. Needs the pen material.
    void StrokeTo(Immediate& target, Vector2 pixel, std::optional<Rect> bounds);
    // For a single stamp; what is not given is the painter's own. None without a material.
    std::optional<Pen> TapPen(Texture* shape, float scale, Material* material) const;

    Ref<Texture> source_;
    Ref<Material> penMaterial_;
    Ref<Material> canvasMaterial_;
    Ref<RenderTexture> canvas_;
    Color canvasColor_{1, 1, 1, 0};
    bool inited_ = false;
    // The texture coordinates at which a tap counts. Drawing widens it to the canvas's size in pixels, after which a
    // tap may also hang over the top and right edges.
    Rect tapArea_{0, 0, 1, 1};

private:
    void CyclePenColor();
    void Fill(RenderTexture* target, const Color& color) const;

    bool erasing_ = false;
    std::optional<Vector2> strokeEnd_;  // While a stroke is open.
    size_t colorfulIndex_ = 1;
    float colorfulTime_ = 0;
};

}  // namespace vantro
