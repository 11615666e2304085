// A picture that shaders can sample. It reaches the graphics card only when something is first drawn with it.
#pragma once

#include <optional>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gl/gl_name.h"
#include "engine/reflect/object.h"

namespace vantro {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
void Describe(Description<FilterMode>& type);
void Describe(Description<TextureWrapMode>& type);

class Texture : public Object {
public:
    static void Describe(Description<Texture>& type);

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int MipmapCount() const;

    // The picture as it would be drawn, readable or not.
    virtual Bitmap Snapshot() = 0;

    // For the drawing code: brings the card's copy up to date and binds it to the active texture unit.
    void Bind();

protected:
    Texture(int width, int height, bool mipmaps);

    // Called with the texture bound, to send whatever has changed. New storage has undefined pixels.
    virtual void Upload(bool storageIsNew) = 0;

    void SetSize(int width, int height);
    void DropStorage();
    unsigned StorageName() const { return storage_; }

private:
    void ApplySampling();

    int width_ = 0;
    int height_ = 0;
    bool mipmaps_;
    GlName storage_;
    std::optional<std::pair<FilterMode, TextureWrapMode>> appliedSampling_;
};

}  // namespace vantro
