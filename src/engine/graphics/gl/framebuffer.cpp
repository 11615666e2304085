/*
 * Makes, reads and clears framebuffers through whichever one is bound at the time.
 */
#include "engine/graphics/gl/framebuffer.h"

#include <GLES3/gl3.h>

namespace vantro {

// The new framebuffer stays bound on return. The caller must keep the returned name, as its
// destructor deletes the framebuffer.
GlName BindNewFramebuffer(unsigned texture) {
    GlName framebuffer(GlName::Of::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return framebuffer;
}

Bitmap ReadFramebuffer(const PixelRect& area) {
    Bitmap bitmap(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void ClearFramebuffer(std::optional<Color> color, bool depth, std::optional<PixelRect> area) {
    // Clearing ignores the viewport, so only the scissor can confine it.
    if (area) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area->x, area->y, area->width, area->height);
    }
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // `glClear` obeys the write masks, which the last item drawn may have left closed.
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glClear(GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace vantro
