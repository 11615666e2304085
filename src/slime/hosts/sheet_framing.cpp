#include "slime/hosts/sheet_framing.h"

#include <algorithm>
#include <utility>

#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"

namespace vantro {

void SheetFraming::Describe(Description<SheetFraming>& type) {
    type.Name("SheetFraming").Base<Component>().Native();
    type.Field("inSight", &SheetFraming::inSight);
    type.Field("sheet", &SheetFraming::sheet);
}

float SheetFraming::SizeFor(float aspect, float ownSize) const {
    // The scene's size, closer in where the sheet's edges would show, but never so close as to lose the middle.
    const float filling = sheet > 0 ? std::min({ownSize, sheet / 2, sheet / 2 / aspect}) : ownSize;
    return std::max({filling, inSight / 2, inSight / 2 / aspect});
}

void SheetFraming::Awake() {
    if (const auto* camera = GetGameObject().GetComponent<Camera>()) ownSize_ = camera->orthographicSize;
    Update();
}

// Only when the screen changes shape, so that a script may zoom in between.
void SheetFraming::Update() {
    const float aspect = Service<Screen>().Aspect();
    if (std::exchange(aspect_, aspect) == aspect) return;
    if (auto* camera = GetGameObject().GetComponent<Camera>()) camera->orthographicSize = SizeFor(aspect, ownSize_);
}

}  // namespace vantro
