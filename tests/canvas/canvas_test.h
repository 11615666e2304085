// The fixture of the UI's drawing tests: an overlay canvas on a small black screen, one unit to a pixel.
#pragma once

#include "engine/base/profile.h"
#include "engine/graphics/screen_target.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphic/image.h"
#include "support/engine_test.h"
#include "support/scene_queries.h"

namespace vantro {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) {} x {}", rect.x, rect.y, rect.width, rect.height);
}

class CanvasTest : public EngineTest {
protected:
    static constexpr Color red{1, 0, 0, 1};
    static constexpr Color green{0, 1, 0, 1};
    static constexpr Color blue{0, 0, 1, 1};

    CanvasTest() {
        Service<Screen>() = {100, 100};
        canvas.FitToScreen();
    }

    // `area` is measured from the parent's bottom left.
    template <class T>
    T& Add(Rect area, Component* parent = nullptr) {
        T& added = Spawn<T>("Element", &(parent ? *parent : canvas).GetTransform());
        RectTransform& rect = RectOf(added);
        rect.AnchorAt({0, 0});
        rect.SetOffsetMin(area.Min());
        rect.SetOffsetMax(area.Max());
        return added;
    }

    Image& AddBox(Rect area, Color color, Component* parent = nullptr) {
        Image& image = Add<Image>(area, parent);
        image.SetColor(color);
        return image;
    }

    static RectTransform& RectOf(const Component& component) { return *AsRect(&component.GetTransform()); }

    static Bitmap Draw() {
        Service<Frame>().Run(frameTime);
        return CaptureScreen();
    }

    // Draws a frame, and gives the points' colours as three hex digits each: "F00 000".
    static std::string ColorsAt(std::initializer_list<glm::ivec2> points) {
        const Bitmap screen = Draw();
        std::string colors;
        for (const glm::ivec2& point : points) {
            const Color32 c = screen.At(point.x, point.y);
            colors += fmt::format("{}{:X}{:X}{:X}", colors.empty() ? "" : " ", (c.r + 8) / 17, (c.g + 8) / 17,
                                  (c.b + 8) / 17);
        }
        return colors;
    }

    Canvas& canvas = Spawn<Canvas>("Canvas");
};

}  // namespace vantro
