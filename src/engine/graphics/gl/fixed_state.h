// Blending, facing, depth and stencil for one item.
#pragma once

#include <string_view>

#include "engine/graphics/draw_item.h"
#include "engine/graphics/property_block.h"

namespace vantro {

// Of a property that the item's shader declares: the item's own value, or else its material's.
const ShaderProperty& PropertyOf(const DrawItem& item, std::string_view name);

// With `flat`, neither depth nor facing is tested.
void SetFixedState(const DrawItem& item, bool flat);

}  // namespace vantro
