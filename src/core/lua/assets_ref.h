// The objects, assets and texts that a scene file hands to a script's "Awake":
//
//     {"type": "LuaComponent", "luaPath": "Panels/Home", "assetsRef": {"gameObjects": ["Shelf"], "values": ["3"]}}
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"

namespace vantro {

class AudioClip;
class GameObject;
class LuaComponent;
class Material;
class Sprite;
class TextAsset;
class Texture;

struct AssetsRef {
    static void Describe(Description<AssetsRef>& type);

    std::vector<Ref<LuaComponent>> luaComps;
    std::vector<Ref<GameObject>> gameObjects;
    std::vector<Ref<Texture>> textures;
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Sprite>> sprites;
    std::vector<Ref<AudioClip>> audioClips;
    std::vector<Ref<TextAsset>> textAssets;
    std::vector<std::string> values;
    std::vector<Ref<Object>> uobjects;
};

}  // namespace vantro
