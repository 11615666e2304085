// What the screens' scripts can see of the `Slimer` on the same object, which they otherwise only call by name.
#pragma once

#include "engine/scene/component.h"

namespace vantro {

class SlimerStatus : public Component {
public:
    static void Describe(Description<SlimerStatus>& type);
};

}  // namespace vantro
