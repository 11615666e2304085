/*
 * Adjusts elements once, in Start, by the screen's aspect or by the size of the object named
 * "Canvas"; later changes of either are not followed. FullScreen sets a size, while CusResize and
 * CustomResize set a local scale. CustomResize only chooses the axis and the two sizes to compare,
 * and leaves the scaling to ScaleByRatio.
 */
#include "activities/widgets/fitting/screen_fitters.h"

#include "engine/base/profile.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas_scaler.h"

namespace vantro {
namespace {

constexpr float designWidth = 640;
constexpr float designHeight = 1386;
constexpr float widestPhoneAspect = 0.6f;

}  // namespace

void CanvasAdapter::Describe(Description<CanvasAdapter>& type) {
    type.Name("CanvasAdapter").Base<Component>().Native();
}

void FullScreen::Describe(Description<FullScreen>& type) {
    type.Name("FullScreen").Base<UiBehaviour>().Native();
}

void FullScreen::Start() {
    constexpr float designAspect = designWidth / designHeight;
    const float aspect = Service<Screen>().Aspect();
    // A screen of the design's own shape gets the design's size too: left alone, the element would keep whatever size
    // the scene gave it, and leave the rest of the screen bare.
    if (aspect >= designAspect) GetRectTransform().SetSizeDelta({aspect * designHeight, designHeight});
    // Keeps the design's width and adds height: an aspect of 0.4 gives 640 x 1600, where the
    // branch above turns 0.5 into 693 x 1386.
    if (aspect < designAspect) GetRectTransform().SetSizeDelta({designWidth, designWidth / aspect});
}

void CusResize::Describe(Description<CusResize>& type) {
    type.Name("CusResize").Base<Component>().Native();
}

void CusResize::Start() {
    const float aspect = Service<Screen>().Aspect();
    // At an aspect of 0.75 both axes are scaled by 0.6 / 0.75 = 0.8.
    if (aspect > widestPhoneAspect) GetTransform().SetLocalScale({Vector2(widestPhoneAspect / aspect), 1});
}

void CustomResize::Describe(Description<CustomResize>& type) {
    type.Name("CustomResize").Base<UiBehaviour>().Native();
    type.Field("isY", &CustomResize::isY);
    type.Field("autoSize", &CustomResize::autoSize);
}

void CustomResize::Start() {
    const GameObject& canvas = Service<Scene>().Require("Canvas");
    const Vector2 room = canvas.RequireComponent<RectTransform>().GetRect().Size();
    const Vector2 size = GetRectTransform().GetRect().Size();
    if (!autoSize) return ScaleByRatio(isY ? 1 : 0, room, size);

    const Vector2 reference = glm::ceil(canvas.RequireComponent<CanvasScaler>().referenceResolution);
    for (int axis = 0; axis < 2; ++axis) {
        // Width is tested first, and the first side that overflows decides. The ratio is taken
        // from the reference, not the element: a canvas 480 wide with a reference of 640 gives
        // 0.75. Rounding up hides overflows within the same whole unit, such as 639.8 in 639.2.
        if (std::ceil(room[axis]) < std::ceil(size[axis])) return ScaleByRatio(axis, glm::ceil(room), reference);
    }
}

void CustomResize::ScaleByRatio(int axis, Vector2 room, Vector2 size) {
    const float ratio = room[axis] / size[axis];
    // An element of zero size would give infinity or NaN; its scale is left alone.
    if (!std::isfinite(ratio)) return;
    GetTransform().SetLocalScale({Vector2(axis == 0 ? Clamp01(ratio) : std::max(ratio, 0.0f)), 1});
}

}  // namespace vantro
