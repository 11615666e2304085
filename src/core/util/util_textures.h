// The members of `Util` that move textures to and from files.
#pragma once

#include <string>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace vantro {

// These three do nothing without a texture.
Ref<Texture2D> RenderTextureToTexture2D(RenderTexture* rt, const Rect& rect);
void SaveRenderTexture(const std::string& filePath, RenderTexture* rt);
void SaveTexture2D(const std::string& filePath, const Texture2D* texture);

// A PNG or JPG from the writable folder, or else the packaged one. Null when it is in neither, or is no image.
Ref<Texture2D> LoadTexture2D(const std::string& relativePath, bool readOnly);

}  // namespace vantro
