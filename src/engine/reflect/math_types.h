// The descriptions of the value types in base/, which lies below reflection.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/reflect/object.h"

namespace vantro {

void Describe(Description<Vector2>& type);
void Describe(Description<Vector3>& type);
void Describe(Description<Vector4>& type);
void Describe(Description<Quaternion>& type);
void Describe(Description<Color>& type);
void Describe(Description<Color32>& type);
void Describe(Description<Rect>& type);
void Describe(Description<Bounds>& type);
void Describe(Description<Ray>& type);

}  // namespace vantro
