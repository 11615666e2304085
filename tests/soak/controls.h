// What a player sees to tap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace vantro {

struct Control {
    std::string name;  // Of its object.
    Vector2 point;

    // Going by its name, it leads towards the home screen.
    bool IsWayBack() const;
};

// The controls that a finger on their middle would really hit: enabled, on the screen and under nothing else.
std::vector<Control> ReachableControls();
bool IsReachable(std::string_view controlName);
// By name or path.
bool IsShown(std::string_view object);

}  // namespace vantro
