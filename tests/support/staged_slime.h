#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "support/engine_test.h"

namespace vantro {

// A slime host on the stage that the scenes use, not yet built.
template <class Host>
Host& AddStagedSlime() {
    AddSceneObjects(R"({"objects": [{"template": "Templates/SlimeStage"}, {"template": "Templates/Slime"}]})");
    return Service<Scene>().Require("Slime").AddComponent<Host>();
}

}  // namespace vantro
