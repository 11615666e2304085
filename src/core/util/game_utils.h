// The utilities that scripts know as `GameUtils`. In C++ they are the free functions of this folder, one file for each
// topic; a topic gives its members to scripts with `registry.Extend<GameUtils>()`.
#pragma once

#include "engine/reflect/object.h"

namespace vantro {

struct GameUtils {
    static void Describe(Description<GameUtils>& type);
};

}  // namespace vantro
