// Components that size or scale their element once, when they start, to suit the screen or the canvas.
#pragma once

#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

// Does nothing; it is here so that the scenes that carry it load.
class CanvasAdapter : public Component {
public:
    static void Describe(Description<CanvasAdapter>& type);
};

// Covers a canvas that was designed at 640 x 1386 and has expanded to the screen's aspect.
class FullScreen : public UiBehaviour {
public:
    static void Describe(Description<FullScreen>& type);

protected:
    void Start() override;
};

// Shrinks its object on screens that are wider than a phone's.
class CusResize : public Component {
public:
    static void Describe(Description<CusResize>& type);

protected:
    void Start() override;
};

// Scales its element to the object named "Canvas". By width it only shrinks; by height it may grow too.
class CustomResize : public UiBehaviour {
public:
    static void Describe(Description<CustomResize>& type);

    bool isY = false;       // By height.
    bool autoSize = false;  // On whichever side it overflows, by the canvas's share of its reference resolution.

protected:
    void Start() override;

private:
    void ScaleByRatio(int axis, Vector2 room, Vector2 size);
};

}  // namespace vantro
