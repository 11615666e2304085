// Draws a sprite on a canvas as a `SkewedQuad`, one unit to the pixel. Its rectangle follows the size of the quad, not
// the other way round.
#pragma once

#include "activities/sprites/skewed_quad.h"
#include "engine/ui/graphic/graphic.h"

namespace vantro {

class USpriteFenu : public Graphic {
public:
    static void Describe(Description<USpriteFenu>& type);

    SkewedQuad& Quad() { return quad_; }
    void SetSprite(Sprite* sprite);

    Texture* MainTexture() const override;
    void Rebuild(CanvasUpdate stage) override;

protected:
    void LateUpdate() override;
    void OnPopulateMesh(UiMesh& /*mesh*/) override {}

private:
    SkewedQuad quad_{1};
};

}  // namespace vantro
