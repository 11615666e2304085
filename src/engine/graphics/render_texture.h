// A texture that cameras and immediate drawing can draw into. It starts as transparent black.
#pragma once

#include "engine/graphics/texture.h"

namespace vantro {

class RenderTexture : public Texture {
public:
    // Any `depthBits` above 0 give a 24-bit depth buffer with an 8-bit stencil.
    RenderTexture(int width, int height, int depthBits = 0, bool mipmaps = false);

    static void Describe(Description<RenderTexture>& type);

    // What `Texture2D::ReadPixels` reads; null for the screen. While a camera renders, its target.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

    bool HasDepth() const { return hasDepth_; }

    // Both lose the picture. After `Release` the memory is taken again on the next use.
    void Resize(int width, int height);
    void Release();

    // The area must lie inside.
    Bitmap Read(const PixelRect& area);
    Bitmap Snapshot() override { return Read({0, 0, Width(), Height()}); }

    // For the drawing code: makes it the framebuffer.
    void BindAsTarget();

private:
    void Upload(bool storageIsNew) override;
    void MakeFramebuffer();

    bool hasDepth_;
    bool mipmapsStale_ = true;
    GlName depthStencil_;
    GlName framebuffer_;
};

// Makes a target the active one until the end of the scope.
class [[nodiscard]] ActiveTarget {
public:
    explicit ActiveTarget(RenderTexture* target) : previous_(RenderTexture::Active()) {
        RenderTexture::SetActive(target);
    }
    ActiveTarget(const ActiveTarget&) = delete;
    ActiveTarget& operator=(const ActiveTarget&) = delete;
    ~ActiveTarget() { RenderTexture::SetActive(previous_); }

private:
    Ref<RenderTexture> previous_;
};

// A render texture on loan from a pool until the end of the scope. It may hold an old picture.
class [[nodiscard]] TemporaryTarget {
public:
    TemporaryTarget(int width, int height, int depthBits = 0);
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;
    ~TemporaryTarget();

    RenderTexture* Get() const { return &*target_; }
    RenderTexture& operator*() const { return *target_; }
    RenderTexture* operator->() const { return Get(); }

private:
    Ref<RenderTexture> target_;
};

}  // namespace vantro
