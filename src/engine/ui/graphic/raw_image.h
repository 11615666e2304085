// Shows a texture, or a part of one, stretched over its rectangle.
#pragma once

#include "engine/ui/graphic/graphic.h"

namespace vantro {

class RawImage : public Graphic {
public:
    static void Describe(Description<RawImage>& type);

    Texture* MainTexture() const override;
    void SetTexture(Texture* texture);

    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { SetShape(uvRect_, uv); }

    void SetNativeSize() override;

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace vantro
