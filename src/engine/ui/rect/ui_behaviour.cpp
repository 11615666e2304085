/*
 * Makes sure on attachment that the object has a `RectTransform`, since `GetRectTransform` casts
 * to it without a check.
 */
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

void UiBehaviour::Describe(Description<UiBehaviour>& type) {
    type.Name("VantroEngine.UIBehaviour").Base<Component>();
    type.Property("rectTransform", &UiBehaviour::GetRectTransform);
}

void UiBehaviour::OnAttached() {
    GetGameObject().GetOrAddComponent<RectTransform>();
}

}  // namespace vantro
