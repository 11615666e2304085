#include "engine/ui/tween/ui_tweens.h"

namespace vantro {

Tween TweenAnchoredMove(RectTransform& rect, Vector2 anchoredPosition, float seconds) {
    return TweenTo(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, anchoredPosition,
                   seconds);
}

Tween TweenColor(Graphic& graphic, Color color, float seconds) {
    return TweenTo(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenAlpha(graphic, &Graphic::GetColor, &Graphic::SetColor, alpha, seconds);
}

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    const auto set = [](CanvasGroup& faded, float value) { faded.alpha = value; };
    return TweenTo(group, &CanvasGroup::alpha, set, alpha, seconds);
}

Tween TweenFill(Image& image, float fillAmount, float seconds) {
    return TweenTo(image, &Image::FillAmount, &Image::SetFillAmount, fillAmount, seconds);
}

}  // namespace vantro
