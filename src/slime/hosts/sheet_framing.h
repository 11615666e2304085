// Frames a square sheet, such as the sandbox's slime, with the orthographic camera on its object: a smaller square in
// its middle always stays in sight, and where the screen's shape allows it, the camera sees nothing beyond the sheet.
#pragma once

#include "engine/scene/component.h"

namespace vantro {

class SheetFraming : public Component {
public:
    static void Describe(Description<SheetFraming>& type);

    float inSight = 0;  // The side of the square that stays in sight, in world units.
    float sheet = 0;    // The side of the sheet; 0 lets the camera see beyond it.

protected:
    void Awake() override;
    void Update() override;

private:
    // The camera's half height on a screen of this aspect, for a camera that was given this half height.
    float SizeFor(float aspect, float ownSize) const;

    float ownSize_ = 0;  // The camera's, when this woke.
    float aspect_ = 0;   // The screen's, when the camera was last fitted.
};

}  // namespace vantro
