#include "engine/ui/tween/module.h"

#include "engine/reflect/registry.h"
#include "engine/ui/tween/ui_tweens.h"

namespace vantro {

void RegisterUiTweens(Registry& registry) {
    registry.Extend<RectTransform>().Method("TweenAnchoredMove", &TweenAnchoredMove);
    registry.Extend<Graphic>().Method("TweenColor", &TweenColor);
    registry.Extend<Graphic>().Method("TweenFade", Overload<Tween(Graphic&, float, float)>(&TweenFade));
    registry.Extend<CanvasGroup>().Method("TweenFade", Overload<Tween(CanvasGroup&, float, float)>(&TweenFade));
    registry.Extend<Image>().Method("TweenFill", &TweenFill);
}

}  // namespace vantro
