/*
 * Lets a texture be drawn into, and recycles short-lived targets. The framebuffer is made when the
 * texture is first bound as a target and dropped by `Release`, after which the next binding makes
 * it again. Binding also marks the mipmaps stale, and `Upload` renews them. The shared `Targets`
 * service holds the active target and the idle ones that `TemporaryTarget` takes from and returns
 * to.
 */
#include "engine/graphics/render_texture.h"

#include <algorithm>
#include <deque>

#include <GLES3/gl3.h>

#include "engine/graphics/gl/framebuffer.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

// When a fifth target goes idle, the longest unused one is let go.
constexpr size_t mostIdleTargets = 4;

struct Targets {
    Ref<RenderTexture> active;
    std::deque<Ref<RenderTexture>> idle;  // The longest unused first.
};

}  // namespace

void RenderTexture::Describe(Description<RenderTexture>& type) {
    type.Name("VantroEngine.RenderTexture").Base<Texture>();
    type.Constructor<int, int, int, bool>().Defaults(0, false);
    type.StaticProperty("active", &RenderTexture::Active, &RenderTexture::SetActive);
    type.Method("Release", &RenderTexture::Release);
}

RenderTexture::RenderTexture(int width, int height, int depthBits, bool mipmaps)
    : Texture(width, height, mipmaps), hasDepth_(depthBits > 0) {
    wrapMode = TextureWrapMode::Clamp;
}

RenderTexture* RenderTexture::Active() {
    return Service<Targets>().active;
}

void RenderTexture::SetActive(RenderTexture* target) {
    Service<Targets>().active = target;
}

// The old picture is lost, even when the size stays the same.
void RenderTexture::Resize(int width, int height) {
    SetSize(width, height);
    Release();
}

void RenderTexture::Release() {
    // The framebuffer goes together with the storage attached to it. If it stayed, `BindAsTarget`
    // would skip making a new one and go on using the old attachment.
    framebuffer_ = {};
    depthStencil_ = {};
    DropStorage();
}

Bitmap RenderTexture::Read(const PixelRect& area) {
    // In a texture 100 wide, an area from 90 to 110 would be clipped and so is refused.
    if (area.ClippedTo(Width(), Height()) != area) throw Error("The area does not lie inside the render texture");
    // Reading leaves this texture bound as the framebuffer, so a caller in the middle of drawing
    // must bind its own target again.
    BindAsTarget();
    return ReadFramebuffer(area);
}

void RenderTexture::BindAsTarget() {
    if (!framebuffer_) MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Single draws are not tracked, so being bound counts as being changed.
    mipmapsStale_ = true;
}

void RenderTexture::MakeFramebuffer() {
    // Comes first so that there is storage to attach.
    Bind();
    framebuffer_ = BindNewFramebuffer(StorageName());
    if (!hasDepth_) return;
    depthStencil_ = GlName(GlName::Of::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    // New renderbuffer storage has undefined contents, so it is cleared before anything is tested
    // against it.
    ClearFramebuffer({}, true);
}

// This may run in the middle of drawing into another target, so it leaves the framebuffer alone.
void RenderTexture::Upload(bool storageIsNew) {
    if (storageIsNew) {
        // New storage is filled by an upload because a clear would need a framebuffer to be bound.
        const Bitmap blank(Width(), Height());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
    }
    // However many draws went into the target, the smaller levels are made once, when the texture
    // is next brought up to date.
    if ((storageIsNew || mipmapsStale_) && MipmapCount() > 1) glGenerateMipmap(GL_TEXTURE_2D);
    mipmapsStale_ = false;
}

TemporaryTarget::TemporaryTarget(int width, int height, int depthBits) {
    std::deque<Ref<RenderTexture>>& idle = Service<Targets>().idle;
    const auto fitting = std::ranges::find_if(idle, [&](const Ref<RenderTexture>& one) {
        // Only whether there is depth matters: requests for 16 and 24 bits fit the same target.
        return one && one->Width() == width && one->Height() == height && one->HasDepth() == (depthBits > 0);
    });
    if (fitting == idle.end()) {
        target_ = Create<RenderTexture>(width, height, depthBits);
    } else {
        // The reference is taken before the erase, which invalidates the iterator. A reused target
        // still holds its last picture, so the user must clear or cover it.
        target_ = *fitting;
        idle.erase(fitting);
    }
}

TemporaryTarget::~TemporaryTarget() {
    std::deque<Ref<RenderTexture>>& idle = Service<Targets>().idle;
    // Added at the back, so the front stays the longest unused.
    idle.push_back(target_);
    if (idle.size() > mostIdleTargets) idle.pop_front();
}

}  // namespace vantro
