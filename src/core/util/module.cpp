/*
 * Registers the utility types with the script registry and adds a texture to URL requests.
 */
#include "core/util/module.h"

#include "core/util/csv.h"
#include "core/util/custom_touch.h"
#include "core/util/date_time.h"
#include "core/util/game_utils.h"
#include "core/util/input_util.h"
#include "core/util/local_files.h"
#include "core/util/math_util.h"
#include "core/util/util.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterUtilities(Registry& registry) {
    registry.Add<Util, GameUtils, MathUtil, InputUtil, CustomTouch, CSV, DateTime>();
    // Binds a free function as a property, so `UrlRequest` itself need not know about textures.
    registry.Extend<UrlRequest>().Property("texture", &TextureOf);
}

}  // namespace vantro
