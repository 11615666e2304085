#include "engine/ui/layout/layout_source.h"

#include <limits>

#include "engine/scene/game_object.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {
namespace {

struct Wish {
    int priority = std::numeric_limits<int>::min();
    float size = 0;

    void Hear(int sourcePriority, float wished) {
        if (wished >= 0 && std::pair(sourcePriority, wished) > std::pair(priority, size))
            *this = {sourcePriority, wished};
    }
};

}  // namespace

LayoutSize MeasureRect(const RectTransform& rect, int axis) {
    Wish min;
    Wish preferred;
    Wish flexible;
    for (Component* component : rect.GetGameObject().Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component);
        if (!source || !component->IsActiveAndEnabled()) continue;
        const LayoutSize size = source->Measure(axis);
        min.Hear(source->LayoutPriority(), size.min);
        preferred.Hear(source->LayoutPriority(), size.preferred);
        flexible.Hear(source->LayoutPriority(), size.flexible);
    }
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

}  // namespace vantro
