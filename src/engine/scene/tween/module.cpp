/*
 * Gives the registry the types of tweening, and adds the free tween functions to the descriptions
 * of Object and Transform. Each takes the object as its first parameter, which is what lets it
 * stand as a method.
 */
#include "engine/scene/tween/module.h"

#include "engine/reflect/registry.h"
#include "engine/scene/tween/animator.h"
#include "engine/scene/tween/transform_tweens.h"

namespace vantro {

void RegisterTweens(Registry& registry) {
    registry.Add<Ease, LoopType, Tween, Animator>();
    registry.Extend<Object>().Method("KillTweens", &KillTweens);

    Description<Transform> transform = registry.Extend<Transform>();
    transform.Method("TweenMove", &TweenMove);
    transform.Method("TweenLocalMove", &TweenLocalMove);
    transform.Method("TweenScale", &TweenScale);
    transform.Method("TweenLocalRotate", &TweenLocalRotate);
}

}  // namespace vantro
