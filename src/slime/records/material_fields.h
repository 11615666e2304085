// A material as names and numbers: what the saved and the script-side material record have in common.
#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

namespace vantro {

// The textures that a record's names stand for. Any may be missing.
struct MaterialTextures {
    Ref<Texture> main;
    Ref<Texture> normal;
    Ref<Texture> detail;
    Ref<Texture> metallic;
};

struct MaterialFields {
    static MaterialFields Of(const Material& material);

    std::string name;  // Of the built-in material that it starts from.
    Color color;
    std::string mainTx;
    std::string normalTx;
    std::string detailAlbedoTx;
    std::string metallicTx;
    float smoothness = 0;
    float smoothnessMetallic = 0;
    float metallic = 0;
    float normalScale = 0;
    Vector3 txOffset;
    Vector3 txScale;
    bool isEmission = false;
    Color emissionColor;
    Bytes userTexturePng;  // The main texture, if the player painted it.

    // The pixels that `userTexturePng` announces; 0 if it is no PNG.
    double PaintedPixelCount() const;
    // Raises an `Error` unless the painted texture is absent and unnamed, or a whole PNG no larger than the activities
    // paint.
    // Decoding it takes a millisecond or two.
    void CheckPaintedTexture() const;

protected:
    using TextureLoader = Ref<Texture> (*)(const std::string& name);

    // Null, with a warning, when there is no material of this name.
    Ref<Material> CopyTemplate() const;
    std::string TemplatePaths() const;
    // `load` is asked for each name that is not empty.
    MaterialTextures LoadTextures(TextureLoader load) const;
    // All but the normal scale.
    void SetProperties(Material& material, const MaterialTextures& textures) const;

private:
    Ref<Texture> DecodePaintedTexture() const;
};

}  // namespace vantro
