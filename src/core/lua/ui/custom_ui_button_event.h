// Routes a button's clicks and a toggle's changes to "OnClickItem" of another object's script.
#pragma once

#include "engine/scene/game_object.h"

namespace vantro {

struct CustomUIButtonEvent {
    static void Describe(Description<CustomUIButtonEvent>& type);

    // `luafunc` must be given, but is never called: the controller's script is looked up at each event.
    static void AddButtonClick(GameObject* go, const Function& luafunc, GameObject* controller);
    // Removes the listeners that any code has added.
    static void ClearButtonClick(const GameObject* go);
};

}  // namespace vantro
