// The utilities that scripts know as `GameUtils`. In C++ they are the free functions of this folder, one file for each
// topic.
#pragma once

#include "engine/reflect/object.h"

namespace vantro {

struct GameUtils {
    static void Describe(Description<GameUtils>& type);

private:
    // Each is in a game_utils_… file of its own.
    static void DescribeStorage(Description<GameUtils>& type);
    static void DescribeMath(Description<GameUtils>& type);
    static void DescribeScreen(Description<GameUtils>& type);
    static void DescribeScene(Description<GameUtils>& type);
};

}  // namespace vantro
