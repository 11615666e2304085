/*
 * Describes the check data types to reflection and samples a picture into check points. Both the
 * `checkPoints` setter and `Sample` put a new list in place of the old one, so a checker that
 * still shares the old list keeps its points unchanged until it resets.
 */
#include "activities/painting/check_data.h"

#include <utility>

#include "activities/painting/canvas_space.h"

namespace vantro {

void CheckData::Describe(Description<CheckData>& type) {
    const auto points = [](CheckData& self) -> const Points& { return *self.checkPoints; };
    const auto setPoints = [](CheckData& self, Points all) {
        self.checkPoints = std::make_shared<Points>(std::move(all));
    };
    type.Name("CheckData").Base<Object>().Native();
    type.Field("gridSize", &CheckData::gridSize);
    type.Property("checkPoints", points, setPoints).Stored();
}

void PainterCheckData::Describe(Description<PainterCheckData>& type) {
    type.Name("PainterCheckData").Base<CheckData>();
    type.Constructor<>();
    type.Field("twoDOrThreeD", &PainterCheckData::twoDOrThreeD);
}

void ScribbleCheckData::Describe(Description<ScribbleCheckData>& type) {
    type.Name("ScribbleCheckData").Base<CheckData>();
    type.Constructor<>();
}

// Points are centred on the picture: at 256 pixels wide, column 0 gives (0 - 128) * 0.01 = -1.28.
// The halving is in whole pixels, so an odd width of 5 is centred on column 2. A step of 0 would
// never end the loops.
void CheckData::Sample(const Bitmap& picture, int stepX, int stepY, int minAlpha) {
    gridSize = {stepX, stepY};
    checkPoints = std::make_shared<Points>();
    for (int y = 0; y < picture.height; y += stepY) {
        for (int x = 0; x < picture.width; x += stepX) {
            if (picture.At(x, y).a <= minAlpha) continue;
            checkPoints->push_back(Vector2(x - picture.width / 2, y - picture.height / 2) * canvasUnitsPerPixel);
        }
    }
}

}  // namespace vantro
