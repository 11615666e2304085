// Changes the mesh of the graphic on its object each time that it is rebuilt. Effects run in the order added.
#pragma once

#include "engine/ui/canvas/ui_mesh.h"
#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

class MeshEffect : public UiBehaviour {
public:
    static void Describe(Description<MeshEffect>& type);

    // The graphic calls it only while the effect is enabled.
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    // For when a setting has changed.
    void SetGraphicDirty();

    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace vantro
