/*
 * Keeps one render texture at the size of `Screen`, reads it back as a bitmap and copies it to the
 * window.
 */
#include "engine/graphics/screen_target.h"

#include <GLES3/gl3.h>

#include "engine/base/profile.h"
#include "engine/graphics/render_texture.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

constexpr int screenDepthBits = 24;

struct ScreenPicture {
    Ref<RenderTexture> target;
};

}  // namespace

RenderTexture& ScreenTarget() {
    const Screen& screen = Service<Screen>();
    Ref<RenderTexture>& target = Service<ScreenPicture>().target;
    // A new size means a new texture without the old picture, so ask again rather than keep the
    // reference.
    if (!target || target->Width() != screen.width || target->Height() != screen.height) {
        target = Create<RenderTexture>(screen.width, screen.height, screenDepthBits);
    }
    return *target;
}

Bitmap CaptureScreen() {
    Bitmap bitmap = ScreenTarget().Snapshot();
    bitmap.MakeOpaque();
    return bitmap;
}

void PresentScreen(int windowWidth, int windowHeight) {
    RenderTexture& screen = ScreenTarget();
    screen.BindAsTarget();
    // Only the draw side moves to the window; the texture stays bound as the side that the blit
    // reads.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool sameSize = screen.Width() == windowWidth && screen.Height() == windowHeight;
    // At equal sizes pixels are copied one to one, otherwise the picture is stretched smoothly to
    // fill the window.
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace vantro
