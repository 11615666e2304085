#include "core/lua/ui/custom_ui_button_event.h"

#include "core/lua/lua_component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace vantro {
namespace {

struct ClickRoute {
    Ref<GameObject> clicked;
    Ref<GameObject> controller;

    // A toggle passes its new state, a button nothing.
    template <class... State>
    void operator()(State... state) const {
        const LuaComponent* script = controller ? controller->GetComponent<LuaComponent>() : nullptr;
        if (!script || !script->LuaTable()) return;
        if (!CallMethodOf(script->LuaTable(), "OnClickItem", clicked, state...)) {
            throw Error("{}.lua has no function OnClickItem", script->luaPath);
        }
    }
};

}  // namespace

void CustomUIButtonEvent::Describe(Description<CustomUIButtonEvent>& type) {
    type.Name("CustomUIButtonEvent");
    type.StaticMethod("AddButtonClick", &AddButtonClick);
    type.StaticMethod("ClearButtonClick", &ClearButtonClick);
}

void CustomUIButtonEvent::AddButtonClick(GameObject* go, const Function& luafunc, GameObject* controller) {
    if (!go || !luafunc) return;
    if (auto* toggle = go->GetComponent<Toggle>()) toggle->onValueChanged.Add(ClickRoute{go, controller});
    if (auto* button = go->GetComponent<Button>()) button->onClick.Add(ClickRoute{go, controller});
}

void CustomUIButtonEvent::ClearButtonClick(const GameObject* go) {
    if (!go) return;
    if (auto* toggle = go->GetComponent<Toggle>()) toggle->onValueChanged.Clear();
    if (auto* button = go->GetComponent<Button>()) button->onClick.Clear();
}

}  // namespace vantro
