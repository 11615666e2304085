/*
 * Gathers the slime's camera, lights and decoration parent by name, and sets whether each camera
 * or light object starts active.
 */
#include "slime/hosts/slime_rig.h"

#include "core/util/hierarchy.h"

namespace vantro {

void SlimeRig::FindRig(GameObject& slime) {
    TxCamera = TakeFromScene<Camera>("TxCamera", false);
    PointLight = TakeFromScene<Light>("PointLight", true);
    DirectionalLight = TakeFromScene<Light>("DirectionalLight", true);
    ChildLight = TakeFromScene<Light>("ChildrenDirectionalLight", false);
    // Both references name one light, so turning `slimelight` turns the directional light.
    slimelight = DirectionalLight;
    SlimeChildren = FindDeepChild(slime, "SlimeChildren");
}

}  // namespace vantro
