// A `LuaComponent` whose script also hears from the animator beside it.
#pragma once

#include "core/lua/lua_component.h"
#include "engine/scene/tween/animator.h"

namespace vantro {

class LuaAnimatorComponent : public LuaComponent, public AnimatorListener {
public:
    static void Describe(Description<LuaAnimatorComponent>& type) {
        type.Name("Halvork.LuaAnimatorComponent").Base<LuaComponent>();
    }

    void OnAnimatorIK(int layer) override { Forward("OnAnimatorIK", layer); }
    void OnAnimatorMove() override { Forward("OnAnimatorMove"); }
};

}  // namespace vantro
