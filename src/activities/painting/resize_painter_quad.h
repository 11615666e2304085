// Gives the mesh filter beside a `Painter`, and the mesh collider if there is one, a quad of the size of its canvas.
#pragma once

#include "engine/scene/game_object.h"

namespace vantro {

class ResizePainterQuad : public Component {
public:
    static void Describe(Description<ResizePainterQuad>& type);

protected:
    void Start() override;
};

}  // namespace vantro
