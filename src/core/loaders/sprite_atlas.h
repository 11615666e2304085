// Cuts an image into sprites by its XML description, in which y counts from the top:
//
//     <TextureAtlas><SubTexture name="eyes/open" x="0" y="0" width="64" height="32"/></TextureAtlas>
#pragma once

#include <string_view>

#include "core/loaders/loose_asset.h"

namespace vantro {

inline constexpr char atlasExtension[] = ".xml";

// A "/" in a name becomes "_". Raises an `Error` for a faulty description or a frame that is not inside the image.
SpriteMap CutAtlas(Texture2D& image, std::string_view xml);

}  // namespace vantro
