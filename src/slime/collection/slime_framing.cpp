#include "slime/collection/slime_framing.h"

#include "engine/base/profile.h"
#include "slime/hosts/slimer.h"

namespace vantro {
namespace {

// A slime in its bowl shows no edges, but the bowl must leave room above and below it for the controls: on a screen
// wider than this aspect the camera moves back from it.
constexpr float widestBowlView = 1.2f;
// On a phone narrower than this, the camera moves back from the bowl, which keeps its share of the width: held sideways
// it must still fit the height with a banner above it.
constexpr float narrowestBowlView = 9.0f / 16;
// Held sideways, the controls stand beside the bowl, which fills about two thirds of the screen's height: so the camera
// comes as close as it would to a phone held upright, less a sixth.
constexpr float sidewaysBowlZoom = 1.45f;

}  // namespace

void SlimeFraming::Describe(Description<SlimeFraming>& type) {
    type.Name("SlimeFraming").Base<Component>().Native();
}

void SlimeFraming::Update() {
    Slimer* slime = GetGameObject().GetComponent<Slimer>();
    if (!slime || !slime->MainCamera) return;
    const float aspect = Service<Screen>().Aspect();
    const bool inBowl = slime->Bowl && slime->Bowl->IsActiveInHierarchy();
    const float bowlZoom =
        aspect > 1 ? sidewaysBowlZoom : std::min({1.0f, widestBowlView / aspect, aspect / narrowestBowlView});
    const float zoom = inBowl ? bowlZoom : std::max(1.0f, aspect);
    if (zoom == zoom_) return;
    const float change = std::exchange(zoom_, zoom) / zoom;
    slime->initialCameraSize *= change;
    slime->MainCamera->orthographicSize *= change;
}

}  // namespace vantro
