// A value as a script's `tostring` shows it: "Vector3(x=1, y=2, z=0)", "Lamp (VantroEngine.Light)".
#pragma once

#include <string>

#include "engine/reflect/value.h"

namespace vantro {

std::string Show(const Value& value);

}  // namespace vantro
