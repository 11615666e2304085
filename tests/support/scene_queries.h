// What tests ask of the scene as it stands.
#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {

// An object or a component that is not there raises an `Error`.
template <class T>
T& ComponentOn(std::string_view object) {
    return Service<Scene>().Require(object).RequireComponent<T>();
}

// Where an upright UI element lies. On an overlay canvas that is in screen pixels.
inline Rect WorldArea(const Component& element) {
    const auto& rect = element.GetGameObject().RequireComponent<RectTransform>();
    const auto inWorld = [&](Vector2 local) { return Vector2(rect.TransformPoint(Vector3(local, 0))); };
    return Rect::FromCorners(inWorld(rect.GetRect().Min()), inWorld(rect.GetRect().Max()));
}

}  // namespace vantro
