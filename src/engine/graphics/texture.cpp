/*
 * Keeps a texture's size, storage and sampling state in OpenGL. The first `Bind` makes the
 * storage, and a new size drops it until the next. `Bind` works in a fixed order: bind, allocate,
 * let the subclass upload, then set the sampling, as each later step acts on the bound texture.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/reflect/describe.h"

namespace vantro {

void Describe(Description<FilterMode>& type) {
    using enum FilterMode;
    type.Name("VantroEngine.FilterMode")
        .Enumerators({{"Point", Point}, {"Bilinear", Bilinear}, {"Trilinear", Trilinear}});
}

void Describe(Description<TextureWrapMode>& type) {
    using Mode = TextureWrapMode;
    type.Name("VantroEngine.TextureWrapMode")
        .Enumerators({{"Repeat", Mode::Repeat}, {"Clamp", Mode::Clamp}, {"Mirror", Mode::Mirror}});
}

void Texture::Describe(Description<Texture>& type) {
    type.Name("VantroEngine.Texture").Base<Object>();
    type.Property("width", &Texture::Width);
    type.Property("height", &Texture::Height);
    type.Property("mipmapCount", &Texture::MipmapCount);
    type.Field("filterMode", &Texture::filterMode);
    type.Field("wrapMode", &Texture::wrapMode);
}

Texture::Texture(int width, int height, bool mipmaps) : mipmaps_(mipmaps) {
    SetSize(width, height);
}

int Texture::MipmapCount() const {
    // Counts the halvings down to one pixel: 256 by 64 gives the bit width of 256, so 9 levels.
    return mipmaps_ ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width_, height_)))) : 1;
}

void Texture::SetSize(int width, int height) {
    Bitmap::RequireSize(width, height);
    width_ = width;
    height_ = height;
    // Storage from `glTexStorage2D` cannot be resized, so a new size needs a new texture name.
    DropStorage();
}

void Texture::DropStorage() {
    storage_ = {};
    // Sampling parameters belong to the GL texture, so a new one must be given them again.
    appliedSampling_.reset();
}

void Texture::Bind() {
    const bool storageIsNew = !storage_;
    if (storageIsNew) storage_ = GlName(GlName::Of::Texture);
    glBindTexture(GL_TEXTURE_2D, storage_);
    if (storageIsNew) glTexStorage2D(GL_TEXTURE_2D, MipmapCount(), GL_RGBA8, width_, height_);
    Upload(storageIsNew);
    // The two fields are public and may change between draws. An empty `appliedSampling_` differs
    // from every pair.
    if (appliedSampling_ != std::pair(filterMode, wrapMode)) ApplySampling();
}

void Texture::ApplySampling() {
    // Both tables are indexed by enum value, so their order must follow the enums.
    constexpr GLint wraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
    constexpr GLint mipFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? mipFilters[static_cast<int>(filterMode)] : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wraps[static_cast<int>(wrapMode)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wraps[static_cast<int>(wrapMode)]);
    appliedSampling_ = {filterMode, wrapMode};
}

}  // namespace vantro
