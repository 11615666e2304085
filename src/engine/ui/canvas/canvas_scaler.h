// Chooses how large the UI units of the root canvas on its object are, so that one design fits every screen.
#pragma once

#include "engine/ui/rect/ui_behaviour.h"

namespace vantro {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
void Describe(Description<ScaleMode>& type);

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand,  // The canvas is never smaller than the reference.
    Shrink,  // Never larger.
};
void Describe(Description<ScreenMatchMode>& type);

class CanvasScaler : public UiBehaviour {
public:
    static void Describe(Description<CanvasScaler>& type);

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // For a constant pixel size.
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // 0 keeps the reference's width, 1 its height.
    // On a screen turned the other way than the reference, the reference is turned too, so that its short side still
    // spans the screen's short side: the controls keep their size when a phone is held sideways.
    bool turnWithScreen = false;

    // Pixels for each UI unit; always positive.
    float ScaleFor(Vector2 screenSize) const;
};

}  // namespace vantro
