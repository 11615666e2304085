// Shows a texture stretched over its rectangle.
#pragma once

#include "engine/ui/graphic/graphic.h"

namespace vantro {

class RawImage : public Graphic {
public:
    static void Describe(Description<RawImage>& type);

    Texture* MainTexture() const override;
    void SetTexture(Texture* texture);

    void SetNativeSize() override;

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    Ref<Texture> texture_;
};

}  // namespace vantro
