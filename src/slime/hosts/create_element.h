// One entry of a slime list, on the scene object that stands for it: a slime of the collection, or a base, a colour or
// a set of decorations for a new one.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/scene/component.h"
#include "slime/records/catalogue.h"

namespace vantro {

class CreateElement : public Component {
public:
    static void Describe(Description<CreateElement>& type);

    int UUID = 0;  // Which of `elementData`'s decoration sets it stands for; not the slime's identity.
    std::string DESC;
    Color color;
    Ref<Texture2D> texture2D;
    Ref<Sprite> sprite;
    Ref<Texture> decoTexture;
    SlimeElementData elementData;
};

}  // namespace vantro
