#include "slime/collection/slime_framing.h"

#include "engine/base/profile.h"
#include "slime/hosts/slimer.h"

namespace vantro {

void SlimeFraming::Describe(Description<SlimeFraming>& type) {
    type.Name("SlimeFraming").Base<Component>().Native();
}

void SlimeFraming::Update() {
    const float zoom = std::max(1.0f, Service<Screen>().Aspect());
    Slimer* slime = GetGameObject().GetComponent<Slimer>();
    if (zoom == zoom_ || !slime || !slime->MainCamera) return;
    const float change = std::exchange(zoom_, zoom) / zoom;
    slime->initialCameraSize *= change;
    slime->MainCamera->orthographicSize *= change;
}

}  // namespace vantro
