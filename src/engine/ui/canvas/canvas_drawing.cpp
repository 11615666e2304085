/*
 * Supplies the renderer with the draws of canvases, for one camera or, when the camera is null,
 * for the overlay pass. For each canvas that sorts itself, `Collect` gathers its pieces, updates
 * its batches and appends their draws, from the rearmost canvas to the foremost. The batches live
 * in the canvas, so they last from frame to frame.
 */
#include "engine/ui/canvas/canvas_drawing.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/rendering.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_pieces.h"
#include "engine/ui/canvas/rebuild_cycle.h"

namespace vantro {
namespace {

std::vector<Canvas*> CanvasesDrawnBy(const Camera* camera) {
    // A copy, so that filtering and sorting leave the service's own list as it is.
    std::vector<Canvas*> canvases = Service<RebuildCycle>().Canvases();
    std::erase_if(canvases, [&](Canvas* canvas) {
        const bool seen = !camera || MaskHasLayer(camera->cullingMask, canvas->GetGameObject().Layer());
        // Canvases drawn as part of another are dropped here, because `CollectPieces` reaches them
        // through the one that sorts them.
        return !seen || canvas->EventCamera() != camera || &canvas->SortingCanvas() != canvas || !canvas->IsShown();
    });
    std::ranges::stable_sort(canvases, [](Canvas* a, Canvas* b) { return a->DrawsBefore(*b); });
    return canvases;
}

DrawItem PatternFor(Canvas& canvas) {
    Canvas& root = canvas.RootCanvas();
    DrawItem item;
    // The batches are in pixels, so the model matrix first takes them back to the root's units and
    // then into the world. An overlay keeps the item's default matrix.
    if (root.EventCamera()) item.model = root.GetTransform().LocalToWorld() * glm::inverse(CanvasToPixels(root));
    item.sort.sortingLayer = Service<SortingLayers>().ValueOf(canvas.sortingLayerName);
    item.sort.sortingOrder = canvas.sortingOrder;
    item.sort.position = root.GetTransform().Position();
    item.layer = canvas.GetGameObject().Layer();
    return item;
}

}  // namespace

CanvasDrawing::CanvasDrawing() {
    Service<Rendering>().AddSource(*this);
}

CanvasDrawing::~CanvasDrawing() {
    Service<Rendering>().RemoveSource(*this);
}

void CanvasDrawing::Collect(const Camera* camera, std::vector<DrawItem>& items) {
    for (Canvas* canvas : CanvasesDrawnBy(camera)) {
        canvas->batches_.Update(CollectPieces(*canvas));
        canvas->batches_.AppendDraws(PatternFor(*canvas), items);
    }
}

}  // namespace vantro
