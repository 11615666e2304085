#include "core/lua/module.h"

#include "core/lua/app_const.h"
#include "core/lua/lua_animator_component.h"
#include "core/lua/lua_behaviour.h"
#include "core/lua/lua_collision_components.h"
#include "core/lua/lua_helper.h"
#include "core/lua/lua_manager.h"
#include "core/lua/lua_render_component.h"
#include "core/lua/ui/custom_ui_button_event.h"
#include "core/lua/ui/loop_scroll_rect_lua_provider.h"
#include "core/lua/ui/pointer_forwarders.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterLuaHost(Registry& registry) {
    registry.Add<AppConst, Config, LuaManager, LuaHelper, AssetsRef>();
    registry.Add<LuaCollision2DComponent, LuaCollision3DComponent>();
    registry.Add<LuaBehaviour, LuaComponent, LuaAnimatorComponent, LuaRenderComponent>();
    registry.Add<LuaFenuComponent, LuaFenuDragerComponent, LuaFenuPointerAndDragerComponent>();
    registry.Add<LoopScrollRectLuaProvider, CustomUIButtonEvent>();
}

}  // namespace vantro
