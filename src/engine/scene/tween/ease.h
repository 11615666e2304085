// The curves along which a tween or an animation gets from its start to its end.
#pragma once

#include "engine/reflect/object.h"

namespace vantro {

// Each family comes as In (slow start), Out (slow end) and InOut, in that order.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
void Describe(Description<Ease>& type);

// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. In between, Back and Elastic go beyond both.
float Eased(Ease ease, float t);

}  // namespace vantro
