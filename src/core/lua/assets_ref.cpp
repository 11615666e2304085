#include "core/lua/assets_ref.h"

#include "core/lua/lua_component.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace vantro {

void AssetsRef::Describe(Description<AssetsRef>& type) {
    type.Name("Halvork.AssetsRef");
    type.Constructor<>();
    type.Field("luaComps", &AssetsRef::luaComps);
    type.Field("gameObjects", &AssetsRef::gameObjects);
    type.Field("textures", &AssetsRef::textures);
    type.Field("materials", &AssetsRef::materials);
    type.Field("sprites", &AssetsRef::sprites);
    type.Field("audioClips", &AssetsRef::audioClips);
    type.Field("textAssets", &AssetsRef::textAssets);
    type.Field("values", &AssetsRef::values);
    type.Field("uobjects", &AssetsRef::uobjects);
}

}  // namespace vantro
