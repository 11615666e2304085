#include "activities/sprites/module.h"

#include "activities/sprites/matrix_2d.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterSprites(Registry& registry) {
    registry.Add<Matrix2D>();
}

}  // namespace vantro
