/*
 * Passes a list's requests for data, its selections and its drag ends on to the bound Lua table as
 * method calls.
 */
#include "core/lua/ui/loop_scroll_rect_lua_provider.h"

#include "core/lua/lua_component.h"

namespace vantro {

void LoopScrollRectLuaProvider::Describe(Description<LoopScrollRectLuaProvider>& type) {
    type.Name("LoopScrollRectLuaProvider").Base<ListDataSource>();
    type.Method("BindLua", &LoopScrollRectLuaProvider::BindLua);
}

void LoopScrollRectLuaProvider::OnDragEnd() {
    CallMethodOf(bindedLua_, "OnDragEnd");
}

void LoopScrollRectLuaProvider::CallForCell(std::string_view function, int index, const Transform& cell) const {
    const auto* script = cell.GetGameObject().GetComponent<LuaComponent>();
    // A cell without a LuaComponent still causes the call, with null as its table.
    CallMethodOf(bindedLua_, function, index, script ? script->LuaTable() : nullptr);
}

}  // namespace vantro
