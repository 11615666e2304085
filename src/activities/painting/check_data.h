// A sparse grid of points over a picture, by which a checker judges how much of it has been painted. The points are in
// the painter's own space. A `.checkdata` file is JSON with the described fields:
//
//     {"gridSize": [16, 16], "checkPoints": [[-1.28, -1.28], …]}
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/reflect/object.h"

namespace vantro {

class CheckData : public Object {
public:
    using Points = std::vector<Vector2>;

    static void Describe(Description<CheckData>& type);

    Vector2 gridSize;  // In the picture's pixels.
    // Never null. A checker that may not reset its data takes the points out of this very list.
    std::shared_ptr<Points> checkPoints = std::make_shared<Points>();

    // A point wherever the grid meets a pixel that is more opaque than `minAlpha`. The steps are at least 1.
    void Sample(const Bitmap& picture, int stepX, int stepY, int minAlpha);
};

class PainterCheckData : public CheckData {
public:
    static void Describe(Description<PainterCheckData>& type);

    bool twoDOrThreeD = true;  // For scripts.
};

class ScribbleCheckData : public CheckData {
public:
    static void Describe(Description<ScribbleCheckData>& type);
};

}  // namespace vantro
