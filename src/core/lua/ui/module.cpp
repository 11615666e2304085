/*
 * Registers the three forwarding components, the list's data source and the button event type with
 * the reflection registry in one call.
 */
#include "core/lua/ui/module.h"

#include "core/lua/ui/custom_ui_button_event.h"
#include "core/lua/ui/loop_scroll_rect_lua_provider.h"
#include "core/lua/ui/pointer_forwarders.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterLuaUi(Registry& registry) {
    registry.Add<LuaFenuComponent, LuaFenuDragerComponent, LuaFenuPointerAndDragerComponent>();
    registry.Add<LoopScrollRectLuaProvider, CustomUIButtonEvent>();
}

}  // namespace vantro
