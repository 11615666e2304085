// The base of the components that sit on a UI rectangle. Adding one gives its object a `RectTransform`.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {

class UiBehaviour : public Component {
public:
    static void Describe(Description<UiBehaviour>& type);

    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

protected:
    // An override calls this first.
    void OnAttached() override;
    // Its rectangle's size or pivot has changed; a move alone does not count. Only while enabled.
    virtual void OnRectChanged() {}
    // The same of a child's rectangle, or a child has been activated or deactivated.
    virtual void OnChildRectChanged() {}

private:
    friend class RectTransform;
};

}  // namespace vantro
