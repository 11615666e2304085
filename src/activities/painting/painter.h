// Paints with a finger on a sprite or a flat mesh, on the UI raw image of its object, or on a set of mesh colliders.
// A script passes it the finger's position in each frame, and ends the strokes.
#pragma once

#include <optional>
#include <vector>

#include "activities/painting/material_painter.h"

namespace vantro {

class Painter : public MaterialPainter {
public:
    enum class PaintType { Scribble, ScribbleOverlay, DrawLine, DrawColorfulLine, None = 100 };

    static void Describe(Description<Painter>& type);

    PaintType paintType = PaintType::Scribble;
    bool isFenu = false;                       // The canvas is the raw image on this object, a UI unit to the pixel.
    std::vector<Ref<MeshCollider>> colliders;  // If there are any, the finger must be on one of them.

    Vector2 CanvasSize() const { return {renderTexWidth, renderTexHeight}; }

    void Init() override;

    // With `posIsUV`, the position is a point in the object's own space and no camera is needed.
    void Drawing(PaintPosition position, Camera* camera, RenderTexture* target, bool drawOutside = false,
                 bool posIsUV = false);
    // One stamp. What is not given is the painter's own.
    void ClickDraw(PaintPosition position, Camera* camera = nullptr, Texture* shape = nullptr, float penScale = 1,
                   Material* material = nullptr, RenderTexture* target = nullptr, bool posIsUV = false);

private:
    Style GetStyle() const override { return StyleOf(paintType); }

    // None where the finger is on none of the colliders; if it is on nothing at all, that also ends the stroke.
    std::optional<Vector2> UvAt(PaintPosition position, const Camera* camera, bool isLocal, Vector2 size);
    std::optional<Vector2> UvOnColliders(PaintPosition position, const Camera* camera);
};

void Describe(Description<Painter::PaintType>& type);

}  // namespace vantro
