// Pins things in the world to the edges of the screen, as the main camera sees them.
#pragma once

#include "engine/scene/task.h"
#include "engine/ui/rect/rect_transform.h"

namespace vantro {

// Exact for an orthographic camera that looks along z. Without a main camera these raise an `Error`.
struct Native2dScreenUtil {
    static void Describe(Description<Native2dScreenUtil>& type);

    // The size of the view, less the camera's position.
    static Vector2 ScreenSize();
    // `side` is -1, 0 or 1 on each axis: (-1, 1) is the top left corner.
    static Vector2 ScreenPoint(Vector2 side);
};

// Places its object when it starts and again at the end of that frame, when the camera has settled. Its local z stays.
class Native2dAnchor : public Component {
public:
    enum class Position { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

    static void Describe(Description<Native2dAnchor>& type);

    Position position = Position::Center;
    bool updateAlways = false;  // In every frame, as it does anyway in the editor.
    Ref<RectTransform> canvas;  // If set, those later updates go by its edges.

protected:
    void Start() override { StartTask(PlaceTwice()); }
    void LateUpdate() override;

private:
    Task PlaceTwice();
    void PlaceByScreen() const;
    void PlaceByCanvas() const;
    void Place(Vector2 world, Vector2 localShift) const;
};
void Describe(Description<Native2dAnchor::Position>& type);

}  // namespace vantro
