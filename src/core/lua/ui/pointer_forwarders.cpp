/*
 * Describes the three forwarding components to the reflection system. Two templates hold the lists
 * of press and drag handlers, and each component applies the lists that match what it inherits.
 */
#include "core/lua/ui/pointer_forwarders.h"

namespace vantro {
namespace {

// T needs all five press handlers, as a class built on ForwardsPresses has; otherwise the member
// pointers do not compile.
template <class T>
void DescribePresses(Description<T>& type) {
    type.Method("OnPointerUp", &T::OnPointerUp);
    type.Method("OnPointerDown", &T::OnPointerDown);
    type.Method("OnPointerEnter", &T::OnPointerEnter);
    type.Method("OnPointerExit", &T::OnPointerExit);
    type.Method("OnPointerClick", &T::OnPointerClick);
}

template <class T>
void DescribeDrags(Description<T>& type) {
    type.Method("OnBeginDrag", &T::OnBeginDrag);
    type.Method("OnDrag", &T::OnDrag);
    type.Method("OnEndDrag", &T::OnEndDrag);
}

}  // namespace

void LuaFenuComponent::Describe(Description<LuaFenuComponent>& type) {
    type.Name("Halvork.LuaFenuComponent").Base<LuaComponent>();
    DescribePresses(type);
}

void LuaFenuDragerComponent::Describe(Description<LuaFenuDragerComponent>& type) {
    type.Name("Halvork.LuaFenuDragerComponent").Base<LuaComponent>();
    DescribeDrags(type);
}

void LuaFenuPointerAndDragerComponent::Describe(Description<LuaFenuPointerAndDragerComponent>& type) {
    type.Name("Halvork.LuaFenuPointerAndDragerComponent").Base<LuaComponent>();
    // Both lists apply, since this class has ForwardsPresses on top of ForwardsDrags.
    DescribePresses(type);
    DescribeDrags(type);
}

}  // namespace vantro
