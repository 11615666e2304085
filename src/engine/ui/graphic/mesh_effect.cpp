/*
 * Lets a mesh effect ask for a new mesh from the graphic on its own object, and does nothing where
 * there is none.
 */
#include "engine/ui/graphic/mesh_effect.h"

#include "engine/ui/graphic/graphic.h"

namespace vantro {

void MeshEffect::Describe(Description<MeshEffect>& type) {
    type.Name("VantroEngine.MeshEffect").Base<UiBehaviour>();
    type.Method("ModifyMesh", &MeshEffect::ModifyMesh);
}

void MeshEffect::SetGraphicDirty() {
    if (auto* graphic = GetGameObject().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace vantro
