// One mesh to draw with one material, and the way in which the layers above add their own to the picture.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/render_state.h"

namespace vantro {

class Camera;
class Material;
class Mesh;
class PropertyBlock;
class Texture;

// A camera draws the opaque queues first; within that it goes by sorting layer, order, queue and then distance. Items
// that are equal in all of these keep the order in which they were added.
struct SortKey {
    int sortingLayer = 0;  // `SortingLayers::ValueOf`.
    int sortingOrder = 0;
    int queue = RenderQueue::transparent;
    Vector3 position;  // In the world.
};

// It is drawn within the frame, before any callback runs, so it holds plain pointers.
struct DrawItem {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    Matrix4 model{1};  // From the mesh's space to the world.
    SortKey sort;
    int layer = 0;  // Chooses the lights.

    // These go before the material's own, so that one material can serve many items.
    const PropertyBlock* properties = nullptr;
    Texture* mainTexture = nullptr;
    Color tint = Color::white;  // Multiplies the vertex colours.
    std::optional<Stencil> stencil;
    bool writesColor = true;
};

// Added with `Rendering::AddSource`.
class DrawSource {
public:
    virtual ~DrawSource() = default;

    // What the camera sees of it, to be sorted among the renderers. The source minds the camera's culling mask.
    virtual void CollectDraws(Camera& /*camera*/, std::vector<DrawItem>& /*items*/) {}
    // Drawn on the screen after all cameras, in the order added and without a depth test. The world is then the
    // screen, in pixels from the bottom left, and the stencil starts at 0.
    virtual void CollectOverlay(std::vector<DrawItem>& /*items*/) {}
};

}  // namespace vantro
