// The slime's own copy of its main texture, and the table from which that copy is recoloured.
#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "slime/simulation/hue_table.h"

namespace vantro {

class SlimeTexture {
public:
    // Puts a copy in place of the material's main texture, which it must have. The table of a texture wider than
    // `widestTable` is made from the mip level of that width, if there is one.
    void Adopt(Material& material, int widestTable);

    // Does nothing unless the material still shows the copy.
    void Recolor(const Material& material, const Color& color);

    // Frees the copy. The table stays.
    void Release();

    HueTable table;
    float currentHue = 0;  // The one last applied.

private:
    Ref<Texture2D> copy_;
    std::vector<Color32> pixels_;
};

}  // namespace vantro
