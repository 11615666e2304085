// Has the main camera draw into a texture of a phone's size, in place of the screen.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/reflect/describe.h"

namespace vantro {

class SlimeRenderTexture : public Component {
public:
    static constexpr int width = 720;
    static constexpr int height = 1280;

    static void Describe(Description<SlimeRenderTexture>& type) {
        type.Name("SlimeRenderTexture").Base<Component>().Native();
    }

protected:
    void Awake() override { Camera::RequireMain().targetTexture = Create<RenderTexture>(width, height); }
};

}  // namespace vantro
