// Reads a picture that the SDK has left in a file.
#pragma once

#include <string>

#include "engine/graphics/texture2d.h"

namespace vantro {

// Null when the file cannot be read or is no PNG or JPG.
Ref<Texture2D> ReadPictureFile(const std::string& path);

}  // namespace vantro
