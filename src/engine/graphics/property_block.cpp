/*
 * Stores named shader values in a plain vector that is searched from the front. Setters go through
 * `Entry`, which adds a missing name, and getters through `Find`, which does not.
 */
#include "engine/graphics/property_block.h"

#include <algorithm>

#include "engine/graphics/property_members.h"

namespace vantro {

void PropertyBlock::Describe(Description<PropertyBlock>& type) {
    type.Name("VantroEngine.PropertyBlock");
    type.Constructor<>();
    DescribePropertyMembers(type);
    type.Method("Clear", &PropertyBlock::Clear);
}

// Colours and floats share the vector's storage, so a float of 0.5 reads as the colour (0.5, 0, 0,
// 0).
Color PropertyBlock::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vector4 PropertyBlock::GetVector(std::string_view name) const {
    const ShaderProperty* property = Find(name);
    return property ? property->value : Vector4(0);
}

Texture* PropertyBlock::GetTexture(std::string_view name) const {
    const ShaderProperty* property = Find(name);
    return property ? property->texture.Get() : nullptr;
}

// The pointer holds only until a new name is added or the block is cleared, since the vector may
// move its elements.
const ShaderProperty* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &ShaderProperty::name);
    return found == properties_.end() ? nullptr : &*found;
}

// A new entry starts with a zero vector and no texture, so setting one half leaves the other
// empty.
ShaderProperty& PropertyBlock::Entry(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &ShaderProperty::name);
    return found == properties_.end() ? properties_.emplace_back(ShaderProperty{std::string(name)}) : *found;
}

}  // namespace vantro
