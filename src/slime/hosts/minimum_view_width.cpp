/*
 * Fits the camera on waking and again when the screen's aspect changes, without going below the
 * half height it woke with.
 */
#include "slime/hosts/minimum_view_width.h"

#include <algorithm>
#include <utility>

#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"

namespace vantro {

void MinimumViewWidth::Describe(Description<MinimumViewWidth>& type) {
    type.Name("MinimumViewWidth").Base<Component>().Native();
    type.Field("width", &MinimumViewWidth::width);
}

void MinimumViewWidth::Awake() {
    if (const auto* camera = GetGameObject().GetComponent<Camera>()) ownSize_ = camera->orthographicSize;
    // `aspect_` is still 0 here, so this call fits the camera.
    Update();
}

// Only when the screen changes shape, so that a script may zoom in between.
void MinimumViewWidth::Update() {
    const float aspect = Service<Screen>().Aspect();
    if (std::exchange(aspect_, aspect) == aspect) return;
    if (auto* camera = GetGameObject().GetComponent<Camera>()) {
        // The size is half the visible height: a width of 10 at aspect 0.5 needs 10 / 2 / 0.5 =
        // 10.
        camera->orthographicSize = std::max(ownSize_, width / 2 / aspect);
    }
}

}  // namespace vantro
