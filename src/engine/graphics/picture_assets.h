// Textures and sprites from PNG and JPG assets. Beside "Star.png", a "Star.settings" may change any of these:
//
//     {"mipmaps": true, "filterMode": "Bilinear", "wrapMode": "Repeat",
//      "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [0, 0, 0, 0]}
//
// A sprite has a texture of its own, which clamps unless the settings say otherwise.
#pragma once

#include "engine/assets/asset_decoders.h"

namespace vantro {

Ref<Object> DecodeTextureAsset(const AssetFile& file);
Ref<Object> DecodeSpriteAsset(const AssetFile& file);

}  // namespace vantro
