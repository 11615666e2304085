#include "engine/graphics/module.h"

namespace vantro {

void RegisterGraphics(Registry&) {}

}  // namespace vantro
