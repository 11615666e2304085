// Keeps a given width of the world in sight of the orthographic camera on its object: on a screen that is too narrow
// for that, the camera takes in more.
#pragma once

#include "engine/scene/component.h"

namespace vantro {

class MinimumViewWidth : public Component {
public:
    static void Describe(Description<MinimumViewWidth>& type);

    float width = 0;  // World units.

protected:
    void Awake() override;
    void Update() override;

private:
    float ownSize_ = 0;  // The camera's, when this woke.
    float aspect_ = 0;   // The screen's, when the camera was last fitted.
};

}  // namespace vantro
