// Paints with a finger on one mesh collider, at the texture coordinate that a ray hits. It paints on an overlay when
// it has a second canvas material.
#pragma once

#include "activities/painting/material_painter.h"

namespace vantro {

class Paint3D : public MaterialPainter {
public:
    enum class PaintType { Scribble, DrawLine, DrawColorfulLine, None = 100 };

    Paint3D() { canvasColor_ = Color::clear; }

    static void Describe(Description<Paint3D>& type);

    PaintType paintType = PaintType::Scribble;
    Ref<MeshCollider> collider;  // Its own object's, unless one is set when it starts.

    void Init() override;

    // Into the "_RenderTex" of `canvasMaterial`, by default the painter's own. Leaving the collider ends the stroke.
    void Drawing(PaintPosition position, Camera* camera, Material* canvasMaterial = nullptr);
    // One stamp, whichever collider is hit. What is not given is the painter's own.
    void ClickDraw(PaintPosition position, Camera* camera = nullptr, Texture* shape = nullptr, float penScale = 1,
                   Material* material = nullptr, RenderTexture* target = nullptr);

protected:
    void Start() override;

private:
    Style GetStyle() const override { return StyleOf(paintType); }
    void SetUpPen() override { SetPenBlend(); }
};

void Describe(Description<Paint3D::PaintType>& type);

}  // namespace vantro
