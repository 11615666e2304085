// A picture that shaders can sample. It reaches the graphics card only when something is first drawn with it.
#pragma once

#include <optional>

#include "engine/graphics/gl/gl_name.h"
#include "engine/graphics/image.h"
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
    bool HasMipmaps() const { return mipmaps_; }

    // The picture as it would be drawn, readable or not.
    virtual Image Snapshot();

    // For the drawing code: brings the card's copy up to date and binds it to the active texture unit.
    void Bind();

protected:
    Texture(int width, int height, bool mipmaps);

    // Called with the texture bound, to send whatever has changed.
    virtual void Upload() = 0;

    void SetSize(int width, int height);
    // Binds the card's copy, which is made anew, with undefined pixels, if there is none of the present size.
    void BindStorage();
    void DropStorage();
    unsigned StorageName() const { return storage_; }

private:
    int width_ = 0;
    int height_ = 0;
    bool mipmaps_;
    GlName storage_;
    std::optional<std::pair<FilterMode, TextureWrapMode>> appliedSampling_;
};

}  // namespace vantro
