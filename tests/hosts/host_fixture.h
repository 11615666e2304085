/*
 * Puts one host component on the stage for each test and offers short calls to touch it, dress it
 * and count its decorations. Tests set its fields first and then call Create themselves.
 */
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_file.h"
#include "slime/hosts/slime_host.h"
#include "support/engine_test.h"
#include "support/staged_slime.h"

namespace vantro {

// A `Host` on the stage that the scenes use, not yet built.
template <class Host>
class HostTest : public EngineTest {
protected:
    using Action = TouchReport::Action;

    // Runs the frame that sees it.
    void Touch(Action action, Vector2 world, int id = 0, double interval = frameTime) {
        // Input takes screen points, so the world position goes through the main camera as it
        // stands at this moment.
        Service<Input>().ReportTouch({id, action, Vector2(Camera::Main()->WorldToScreenPoint({world, 0}))});
        Step(1, interval);
    }

    void GiveTexture(int width, int height, Color32 color) {
        slime.SlimeMaterial()->SetMainTexture(Create<Texture2D>(Bitmap(width, height, color)));
    }

    Color32 Texel() { return slime.SlimeMaterial()->MainTexture()->Snapshot().At(0, 0); }

    void GiveDecorations(int count) {
        slime.childObject = &ReadTemplateFile(R"({"name": "Bead", "components": [{"type": "MeshRenderer"}]})");
        // Clones, so that a changed render queue stays out of the shared default material.
        slime.childMaterials = {Material::DefaultSprite().Clone(), Material::DefaultSprite().Clone()};
        slime.childCount = count;
    }

    // After the frame's destructions.
    int DecorationObjects() {
        // Counting therefore lets a frame pass, which also advances running tasks.
        Step();
        return slime.SlimeChildren->GetTransform().ChildCount();
    }

    Host& slime = AddStagedSlime<Host>();
};

}  // namespace vantro
