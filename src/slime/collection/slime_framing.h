// Keeps the edges of the `Slimer` on the same object out of sight: in a window that is wider than high, the camera
// moves closer. A slime in its bowl is framed with room for the controls around it instead. Whatever an activity has
// done to the camera's size is kept in proportion.
#pragma once

#include "engine/scene/component.h"

namespace vantro {

class SlimeFraming : public Component {
public:
    static void Describe(Description<SlimeFraming>& type);

protected:
    void Awake() override { Update(); }
    void Update() override;

private:
    float zoom_ = 1;
};

}  // namespace vantro
