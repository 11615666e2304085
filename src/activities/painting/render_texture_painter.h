// A painter that needs only two shaders: it makes its own canvas, pen, materials and the quad that shows them.
#pragma once

#include <string>

#include "activities/painting/painter_base.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/sorting_layers.h"

namespace vantro {

class RenderTexturePainter : public PainterBase {
public:
    enum class PaintType { Scribble, DrawLine, DrawColorfulLine, None = 100 };

    RenderTexturePainter() { penColor = {1, 0, 0, 1}; }

    static void Describe(Description<RenderTexturePainter>& type);

    PaintType paintType = PaintType::Scribble;
    bool useSourceTexSize = true;
    Ref<Texture> penTex;
    Ref<Shader> paintShader;  // Of the pen, and of a canvas that is itself the picture.
    Ref<Shader> scribbleShader;
    CullMode cullMode = CullMode::Back;

    Texture* PenShape() const override { return penTex; }

    // These also reach what `Init` has made.
    void SetSortingLayerName(std::string name);
    void SetSortingOrder(int order);
    void SetCanvasColor(const Color& color);
    void SetCanvasAlpha(float alpha);
    void SetSourceTexture(Texture* texture);
    void SetMaskTexture(Texture* texture);
    void SetCanvasSize(int width, int height);  // Loses the picture. Ignored below 2 pixels.

    void Init() override;
    // Ends all that `Init` made, after which it may run again.
    void Dispose();

    void Drawing(PaintPosition position, Camera* camera = nullptr, bool drawOutside = false);
    // One stamp. What is not given is the painter's own.
    void ClickDraw(PaintPosition position, Camera* camera = nullptr, Texture* shape = nullptr, float penScale = 1,
                   Material* material = nullptr, RenderTexture* target = nullptr);

    Ref<Material> CreateMat(Shader* shader, const Color& color, BlendMode source, BlendMode destination,
                            float alpha = 1, float cutoff = 0) const;

protected:
    void OnDestroy() override;

private:
    Style GetStyle() const override { return StyleOf(paintType); }

    void MakeCanvasMaterial();
    void MakeQuad();
    void MakePenMaterial();

    Vector2 CanvasSize() const { return {width_, height_}; }
    Vector2 UvAt(PaintPosition position, const Camera* camera) const;

    std::string sortingLayerName_ = SortingLayers::defaultName;
    int sortingOrder_ = 0;
    int width_ = 512;
    int height_ = 512;
    Ref<Texture> mask_;
};

void Describe(Description<RenderTexturePainter::PaintType>& type);

}  // namespace vantro
