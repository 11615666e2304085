// A `LuaComponent` whose script also hears of drawing: beside a renderer, beside a camera, or anywhere.
#pragma once

#include "core/lua/lua_component.h"
#include "engine/graphics/render_listener.h"
#include "engine/graphics/render_texture.h"

namespace vantro {

class LuaRenderComponent : public LuaComponent, public RenderListener {
public:
    static void Describe(Description<LuaRenderComponent>& type) {
        type.Name("Halvork.LuaRenderComponent").Base<LuaComponent>();
    }

    void OnBecameVisible() override { Forward("OnBecameVisible"); }
    void OnBecameInvisible() override { Forward("OnBecameInvisible"); }
    void OnPreCull() override { Forward("OnPreCull"); }
    void OnPreRender() override { Forward("OnPreRender"); }
    void OnPostRender() override { Forward("OnPostRender"); }
    void OnWillRenderObject() override { Forward("OnWillRenderObject"); }
    void OnRenderObject() override { Forward("OnRenderObject"); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        Forward("OnRenderImage", source, destination);
    }

    // A script without the function would leave the picture blank.
    bool ProcessesImage() override { return FunctionOf(LuaTable(), "OnRenderImage") != nullptr; }
};

}  // namespace vantro
