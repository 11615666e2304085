// Shows a sprite: stretched, sliced so that its border keeps its size, or partly filled. Without one, a plain
// rectangle.
#pragma once

#include "engine/ui/graphic/graphic.h"
#include "engine/ui/layout/layout_source.h"

namespace vantro {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
void Describe(Description<ImageType>& type);

enum class FillMethod { Horizontal, Vertical, Radial360 };
void Describe(Description<FillMethod>& type);

class Image : public Graphic, public LayoutSource {
public:
    static void Describe(Description<Image>& type);

    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite) { ShowSprite(sprite_, sprite); }
    // What is shown: the override while there is one, else the sprite.
    Sprite* OverrideSprite() const;
    void SetOverrideSprite(Sprite* sprite) { ShowSprite(overrideSprite_, sprite); }

    ImageType GetImageType() const { return type_; }
    void SetImageType(ImageType type) { SetShape(type_, type); }
    // Not when sliced.
    bool PreservesAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserves) { SetShape(preserveAspect_, preserves); }
    // How many times larger than the sprite's own a sliced border is drawn. A border that does not fit shrinks evenly.
    float BorderScale() const { return borderScale_; }
    void SetBorderScale(float scale) { SetShape(borderScale_, scale > 0 ? scale : 0); }

    // A straight fill of a sprite with a border is cut from the sliced picture, so that a bar keeps its round ends.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { SetShape(fillAmount_, Clamp01(amount)); }
    // It fills from the left, from the bottom, or clockwise from the top.
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { SetShape(fillMethod_, method); }

    // Sprite pixels for each UI unit: 1 for a sprite of 100 pixels per world unit.
    float PixelsPerUnit() const;

    Texture* MainTexture() const override;
    void SetNativeSize() override;
    float PreferredSize(int axis) const override;

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    Vector2 NativeSize() const;
    Rect DrawnRect() const;
    void AddSlices(UiMesh& mesh, const Sprite& sprite) const;
    void CutToFill(UiMesh& mesh, const Rect& area) const;
    void ShowSprite(Ref<Sprite>& slot, Sprite* sprite);

    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    float borderScale_ = 1;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
};

}  // namespace vantro
