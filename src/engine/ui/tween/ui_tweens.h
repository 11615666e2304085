// The tweens of UI elements. Each belongs to the component that it is given.
#pragma once

#include "engine/scene/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphic/image.h"

namespace vantro {

Tween TweenAnchoredMove(RectTransform& rect, Vector2 anchoredPosition, float seconds);
Tween TweenColor(Graphic& graphic, Color color, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFill(Image& image, float fillAmount, float seconds);

}  // namespace vantro
