// An OpenGL ES 3.0 context that is current from its construction to its destruction.
//
// A window provides its own before anything is drawn: `engine.Provide<GlContext, WindowContext>(…)`. It must end in its
// destructor and not in `Shutdown`, when textures are still being freed. It needs no depth or stencil buffer. If none
// is provided, a headless one is made on first use.
#pragma once

namespace vantro {

class GlContext {
public:
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    virtual ~GlContext() = default;

protected:
    GlContext() = default;
};

}  // namespace vantro
