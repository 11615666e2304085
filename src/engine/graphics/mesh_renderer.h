// `MeshFilter` holds an object's mesh, and `MeshRenderer` draws the mesh of the filter beside it.
#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace vantro {

class MeshFilter : public Component {
public:
    static void Describe(Description<MeshFilter>& type);

    Ref<Mesh> mesh;  // Never copied: copies of the object share it.
};

class MeshRenderer : public Renderer {
public:
    static void Describe(Description<MeshRenderer>& type);

protected:
    void Prepare(DrawItem& item) const override;

private:
    mutable Ref<MeshFilter> filter_;
};

}  // namespace vantro
