// Fits flat layers, drawn at 100 pixels to the unit, to screens of any shape.
#pragma once

#include "engine/scene/task.h"
#include "engine/ui/canvas/canvas_scaler.h"

namespace vantro {

// When it wakes, makes the design's width span the screen for the orthographic camera on its object.
class Native2dCamera2DSetting : public Component {
public:
    enum class FixType {
        FixWidth,
        FixHeight,  // Leaves the camera alone, since its size is a height already.
    };

    static void Describe(Description<Native2dCamera2DSetting>& type);

    // In pixels. While either is missing it does nothing.
    int designWidth = 0;
    int designHeight = 0;
    FixType fixType = FixType::FixWidth;

protected:
    void Awake() override;
};
void Describe(Description<Native2dCamera2DSetting::FixType>& type);

// Scales its object so that a pixel of the sprites below it is as large as a unit of a canvas in front of a camera:
// when it starts, and again at the end of that frame, when the canvas has settled.
class Native2DLayerScaler : public Component {
public:
    static void Describe(Description<Native2DLayerScaler>& type);

    Ref<CanvasScaler> referenceCanvas;

protected:
    void Start() override { StartTask(MatchTwice()); }

private:
    Task MatchTwice();
    void Match() const;
};

}  // namespace vantro
