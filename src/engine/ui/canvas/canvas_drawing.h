// Hands the batches of all canvases to the cameras and to the overlay pass.
#pragma once

#include "engine/graphics/draw_item.h"

namespace vantro {

class CanvasDrawing : public DrawSource {
public:
    CanvasDrawing();
    ~CanvasDrawing() override;

    void CollectDraws(Camera& camera, std::vector<DrawItem>& items) override { Collect(&camera, items); }
    void CollectOverlay(std::vector<DrawItem>& items) override { Collect(nullptr, items); }

private:
    static void Collect(const Camera* camera, std::vector<DrawItem>& items);
};

}  // namespace vantro
