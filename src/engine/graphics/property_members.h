// The script members that a material and a property block have in common.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/reflect/describe.h"

namespace vantro {

template <class T>
void DescribePropertyMembers(Description<T>& type) {
    type.Method("GetFloat", &T::GetFloat);
    type.Method("SetFloat", &T::SetFloat);
    type.Method("GetColor", &T::GetColor);
    type.Method("SetColor", &T::SetColor);
    type.Method("GetVector", &T::GetVector);
    type.Method("SetVector", &T::SetVector);
    type.Method("GetTexture", &T::GetTexture);
    type.Method("SetTexture", &T::SetTexture);
}

}  // namespace vantro
