// Readable pictures of what a camera sees and of what a texture holds. None of them changes the active render target.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/texture2d.h"

namespace vantro {

// Renders the camera once into `result`, which must be of that size, or into a new texture. With `layerNames` it sees
// only those layers; an unknown name stands for the last layer.
Ref<Texture2D> RenderToTexture(Camera& camera, int width, int height,
                               const std::optional<std::vector<std::string>>& layerNames = {},
                               Texture2D* result = nullptr);

// A copy with the same size and name, and with mip levels.
Ref<Texture2D> TextureToReadable(Texture& texture);

// An opaque, screen-sized picture of what the camera, or else the main one, sees against black.
Ref<Texture2D> CaptureFrame(Camera* camera = nullptr);

}  // namespace vantro
