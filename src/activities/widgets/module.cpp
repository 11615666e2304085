/*
 * Enters the widget types in the registry with a single call, one group to a line. The groups hold
 * more than the widgets themselves: components that a view puts on its children and types such as
 * GradientType are entered beside the widgets they belong with.
 */
#include "activities/widgets/module.h"

#include "activities/widgets/color_text_button.h"
#include "activities/widgets/fitting/rect_fitters.h"
#include "activities/widgets/fitting/screen_fitters.h"
#include "activities/widgets/joystick_controller.h"
#include "activities/widgets/link_image_text.h"
#include "activities/widgets/paging/center_view.h"
#include "activities/widgets/paging/loop_scroll_view.h"
#include "activities/widgets/paging/page_view.h"
#include "activities/widgets/paging/scroll_rect_2hv.h"
#include "activities/widgets/shapes/gradients.h"
#include "activities/widgets/shapes/hit_areas.h"
#include "activities/widgets/shapes/holes.h"
#include "activities/widgets/shapes/rounded_image.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterWidgets(Registry& registry) {
    registry.Add<CanvasAdapter, FullScreen, CusResize, CustomResize>();
    registry.Add<ResizeChildrenByHeight, ScaleChildrenByHeight, ResizeSelfByWidth, FillRectTransform, PageAdapter>();
    // PagedView comes ahead of PageView and CenterView, whose descriptions name it as their base.
    // PageItem and CenterViewItem are listed too, since the views add them to their children as
    // components.
    registry.Add<PagedView, PageView, PageItem, CenterView, CenterViewItem, PageIndicator>();
    registry.Add<LoopScrollView, ScrollRect2HV>();
    registry.Add<Gradient, Gradient4LeftToRight, Gradient2HV, GradientType, GradientBlend>();
    registry.Add<RoundedImage, ExtendImage, UIPolygon, Empty4Raycast, Image4Transparent>();
    registry.Add<HoleMask, HoleImage, HollowOutMask>();
    registry.Add<ColorTextButton, JoystickController, LinkImageText>();
}

}  // namespace vantro
