// The `LuaComponent`s whose scripts also hear the UI's pointer events, each as a function of the same name. There are
// three, because an element that takes presses or drags keeps them from the button or the list that it lies in.
#pragma once

#include "core/lua/lua_component.h"
#include "engine/ui/events/handlers.h"

namespace vantro {

template <class Base>
class ForwardsPresses : public Base,
                        public PointerUpHandler,
                        public PointerDownHandler,
                        public PointerEnterHandler,
                        public PointerClickHandler,
                        public PointerExitHandler {
public:
    void OnPointerUp(PointerEventData& event) override { this->Forward("OnPointerUp", event); }
    void OnPointerDown(PointerEventData& event) override { this->Forward("OnPointerDown", event); }
    void OnPointerEnter(PointerEventData& event) override { this->Forward("OnPointerEnter", event); }
    void OnPointerClick(PointerEventData& event) override { this->Forward("OnPointerClick", event); }
    void OnPointerExit(PointerEventData& event) override { this->Forward("OnPointerExit", event); }
};

class ForwardsDrags : public LuaComponent, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(PointerEventData& event) override { Forward("OnBeginDrag", event); }
    void OnDrag(PointerEventData& event) override { Forward("OnDrag", event); }
    void OnEndDrag(PointerEventData& event) override { Forward("OnEndDrag", event); }
};

class LuaFenuComponent : public ForwardsPresses<LuaComponent> {
public:
    static void Describe(Description<LuaFenuComponent>& type);
};

class LuaFenuDragerComponent : public ForwardsDrags {
public:
    static void Describe(Description<LuaFenuDragerComponent>& type);
};

class LuaFenuPointerAndDragerComponent : public ForwardsPresses<ForwardsDrags> {
public:
    static void Describe(Description<LuaFenuPointerAndDragerComponent>& type);
};

}  // namespace vantro
