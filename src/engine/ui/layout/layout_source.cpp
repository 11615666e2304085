/*
 * Casts each component across to `LayoutSource`, which is no `Component` itself, and folds the
 * answers into a maximum that starts at 0, so a negative wish counts as none.
 */
#include "engine/ui/layout/layout_source.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {

float PreferredSizeOf(const RectTransform& rect, int axis) {
    float size = 0;
    for (const Component* component : rect.GetGameObject().Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component);
        if (source && component->IsActiveAndEnabled()) size = std::max(size, source->PreferredSize(axis));
    }
    return size;
}

}  // namespace vantro
