// The base of the two painters that paint for materials which the scene provides: a pen, whose main texture is its
// shape, a canvas material, and for an overlay a second one with a render texture of its own.
#pragma once

#include "activities/painting/painter_base.h"

namespace vantro {

class MaterialPainter : public PainterBase {
public:
    static void Describe(Description<MaterialPainter>& type);

    // Of the render textures that `Init` makes.
    int renderTexWidth = 256;
    int renderTexHeight = 256;
    bool renderTexMipmap = false;

    Texture* PenShape() const override { return penMaterial_ ? penMaterial_->MainTexture() : nullptr; }

    // These also reach the material that shows the texture.
    void SetSourceTex(Texture* texture);
    void SetRenderTexture(RenderTexture* texture);
    void SetRenderTexture2(RenderTexture* texture);

    // Replaces the canvas's pixels.
    void ShowTexture(Texture* texture) const;
    // Over all of the other, with the pen material unless given another.
    void DrawRT2OtherRT(RenderTexture* from, RenderTexture* to, Material* material = nullptr) const;

protected:
    // Logs an error when it has not.
    bool HasMaterials() const;

    // The three ways to connect the canvas, which is made if it is missing, and the pen.
    void SetUpAsMask();
    void SetUpAsPicture();
    void SetUpWithOverlay();

    Ref<Material> overlayMaterial_;

private:
    RenderTexture& MakeIfMissing(Ref<RenderTexture>& texture) const;

    Ref<RenderTexture> overlay_;
};

}  // namespace vantro
