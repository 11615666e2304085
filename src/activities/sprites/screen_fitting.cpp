/*
 * Sizes an orthographic camera from the design's width, and a layer from a canvas's scale. The
 * camera is set once on waking, the layer twice within its first frame.
 */
#include "activities/sprites/screen_fitting.h"

#include "activities/sprites/design_units.h"
#include "engine/base/profile.h"
#include "engine/graphics/camera.h"

namespace vantro {

void Describe(Description<Native2dCamera2DSetting::FixType>& type) {
    using enum Native2dCamera2DSetting::FixType;
    type.Name("Native2dCamera2DSetting.FixType").Enumerators({{"FixWidth", FixWidth}, {"FixHeight", FixHeight}});
}

void Native2dCamera2DSetting::Describe(Description<Native2dCamera2DSetting>& type) {
    type.Name("Native2dCamera2DSetting").Base<Component>();
    type.Field("designWidth", &Native2dCamera2DSetting::designWidth);
    type.Field("designHeight", &Native2dCamera2DSetting::designHeight);
    type.Field("fixType", &Native2dCamera2DSetting::fixType);
}

void Native2dCamera2DSetting::Awake() {
    if (fixType != FixType::FixWidth || designWidth <= 0 || designHeight <= 0) return;
    // The orthographic size is half the visible height. At 100 pixels to the unit, a design 1000
    // wide spans 10 units; an aspect of 2 makes that 5 high, so the size is 2.5.
    const float visibleHeight = static_cast<float>(designWidth) * unitsPerDesignPixel / Service<Screen>().Aspect();
    GetGameObject().RequireComponent<Camera>().orthographicSize = visibleHeight / 2;
}

void Native2DLayerScaler::Describe(Description<Native2DLayerScaler>& type) {
    type.Name("Native2DLayerScaler").Base<Component>();
    type.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
}

Task Native2DLayerScaler::MatchTwice() {
    Match();
    co_await EndOfFrame();
    Match();
}

void Native2DLayerScaler::Match() const {
    if (!referenceCanvas) return;
    // A canvas scale of 0.02 gives 2 here: a sprite pixel of 0.01 units then covers 0.02, the same
    // as a canvas unit.
    GetTransform().SetLocalScale(referenceCanvas->GetTransform().LocalScale() / unitsPerDesignPixel);
}

}  // namespace vantro
