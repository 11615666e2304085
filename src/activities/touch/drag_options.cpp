/*
 * Registers the two drag enums for scripts, each under two owners' names. The templates hold the
 * lists once, so a value added there appears under both names.
 */
#include "activities/touch/drag_options.h"

#include "engine/reflect/describe.h"

namespace vantro {
namespace {

template <class T>
void ListBackEffects(Description<T>& type) {
    using enum DragBackEffect;
    // The enum is given explicitly because `T` may be `FenuDragBackEffect`, an empty struct that
    // only carries a name. The numbers are those of `DragBackEffect` either way, so a field of
    // that type takes values from either list.
    type.template Enumerators<DragBackEffect>({{"None", None},
                                               {"Immediately", Immediately},
                                               {"TweenPosition", TweenPosition},
                                               {"TweenScale", TweenScale},
                                               {"ScaleDestroy", ScaleDestroy},
                                               {"FadeOutDestroy", FadeOutDestroy},
                                               {"Destroy", Destroy},
                                               {"Keep", Keep}});
}

template <class T>
void ListTriggerTypes(Description<T>& type) {
    using enum TriggerType;
    type.template Enumerators<TriggerType>({{"Point", Point}, {"Circle", Circle}, {"Range", Range}});
}

}  // namespace

void Describe(Description<DragBackEffect>& type) {
    ListBackEffects(type.Name("SpriteDrag.DragBackEffect"));
}

void Describe(Description<TriggerType>& type) {
    ListTriggerTypes(type.Name("SpriteDrag.TriggerType").Open());
}

void FenuDragBackEffect::Describe(Description<FenuDragBackEffect>& type) {
    ListBackEffects(type.Name("FenuDrag.DragBackEffect"));
}

void FenuTriggerType::Describe(Description<FenuTriggerType>& type) {
    ListTriggerTypes(type.Name("FenuDrag.TriggerType"));
}

}  // namespace vantro
