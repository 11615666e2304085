// The fixture of tests that look at pixels: a small screen, and a main camera that sees x and y from -1 to 1.
#pragma once

#include <ostream>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "support/engine_test.h"

namespace vantro {

class DrawingTest : public EngineTest {
protected:
    static constexpr int screenSide = 32;
    static constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

    DrawingTest();

    static Camera& AddCamera();
    static Ref<Material> Plain(const Color& color, std::string_view shader = "Unlit");
    static MeshRenderer& AddQuad(Material* material, const Rect& area = {-1, -1, 2, 2}, float z = 0);
    // Red at the bottom left, green to its right, blue above it, and white.
    static Bitmap FourColors(int side = 2);

    // Runs a frame and gives the screen.
    static Bitmap Draw();
    static Color32 DrawCenter() { return Draw().At(screenSide / 2, screenSide / 2); }

    Camera& camera = AddCamera();
};

void PrintTo(const Color32& color, std::ostream* out);

// Of a pixel, against a `Color`, within rounding.
MATCHER_P(IsColor, expected, "is near " + testing::PrintToString(ToColor32(expected))) {
    const Color32 wanted = ToColor32(expected);
    return std::max({abs(arg.r - wanted.r), abs(arg.g - wanted.g), abs(arg.b - wanted.b), abs(arg.a - wanted.a)}) <= 3;
}

// The middles of the four quarters, in the order of `FourColors`.
std::vector<Color32> Quarters(const Bitmap& bitmap);

inline auto AreColors(const Color& a, const Color& b, const Color& c, const Color& d) {
    return ElementsAre(IsColor(a), IsColor(b), IsColor(c), IsColor(d));
}

}  // namespace vantro
