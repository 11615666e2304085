// A black screen of 64 x 64 pixels that a canvas of that size fills exactly, and a script that passes on the finger.
//
// Scripts are given `source`, a green picture of that size; `shape`, a round pen 16 pixels across; `quad`, a mesh that
// fills the screen; and `material(shader)`.
#pragma once

#include "activities/painting/canvas_space.h"
#include "engine/base/profile.h"
#include "engine/graphics/texture2d.h"
#include "engine/input/input.h"
#include "engine/scene/scene_file.h"
#include "support/drawing_test.h"
#include "support/lua.h"

namespace vantro {

class PaintingTest : public DrawingTest {
protected:
    static constexpr int side = 64;
    static constexpr int penRadius = 8;

    PaintingTest() {
        Service<Screen>() = {side, side};
        camera.orthographicSize = side * canvasUnitsPerPixel / 2;

        Bitmap disc(2 * penRadius, 2 * penRadius, {255, 255, 255, 0});
        ForEachPixel(disc, [](Vector2 at, Color32& pixel) {
            if (glm::distance(at, Vector2(penRadius)) < penRadius) pixel.a = 255;
        });
        SetGlobal("shape", Create<Texture2D>(disc));
        SetGlobal("source", Create<Texture2D>(Bitmap(side, side, ToColor32(green))));
        SetGlobal("quad", MakeCanvasQuad({side, side}));
        SetGlobal("camera", camera);
        RunLua(R"(
            Color, Vector2, Vector3 = VantroEngine.Color, VantroEngine.Vector2, VantroEngine.Vector3
            function material(shader) return VantroEngine.Material(VantroEngine.Shader.Find("Paint/" .. shader)) end
            UpdateBeat:AddListener(function()
                local input = VantroEngine.Input
                if input.pointerHeld then draw(input.pointerPosition) end
                if input.pointerWentUp then painter:EndDraw() end
            end))");
    }

    static void ForEachPixel(Bitmap& bitmap, const std::function<void(Vector2, Color32&)>& visit) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) visit(Vector2(x, y) + 0.5f, bitmap.At(x, y));
        }
    }

    // Adds the object "Easel" with these components, and the global `painter`, which is set up but not initialised.
    // `settings` are further keys of the painter's.
    static void AddPainter(const std::string& type, const std::string& settings = "", const std::string& others = "") {
        const bool makesItsOwn = type == "RenderTexturePainter";
        const char* basics = makesItsOwn
                                 ? R"("paintShader": "Shaders/Paint/Pen", "scribbleShader": "Shaders/Paint/Scribble")"
                                 : R"("m_renderTexWidth": 64, "m_renderTexHeight": 64)";
        AddSceneObjects(
            fmt::format(R"({{"objects": [{{"name": "Easel", "components": [{} {{"type": "{}", {} {}}}]}}]}})", others,
                        type, settings, basics));
        RunLua("painter = VantroEngine.GameObject.Find('Easel'):GetComponent('" + type + "')");
        RunLua(makesItsOwn ? R"(
            painter.penTex, painter.sourceTexture = shape, source
            function draw(at) painter:Drawing(at) end)"
                           : R"(
            painter.penMat, painter.canvasMat, painter.sourceTex = material("Pen"), material("Scribble"), source
            painter.penMat.mainTexture = shape
            function draw(at) painter:Drawing(at, camera, painter.renderTexture) end)");
        if (type == "Paint3D") RunLua("function draw(at) painter:Drawing(at, camera) end");
    }

    // A frame for each point.
    void Stroke(std::initializer_list<Vector2> points) {
        auto action = TouchReport::Action::Down;
        for (const Vector2& point : points) {
            Service<Input>().ReportTouch({0, std::exchange(action, TouchReport::Action::Move), point});
            Step();
        }
        Service<Input>().ReportTouch({0, TouchReport::Action::Up, *std::rbegin(points)});
        Step();
    }

    static float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
        return glm::distance(point, Lerp(from, to, glm::dot(point - from, to - from) / glm::dot(to - from, to - from)));
    }

    static int CountPixels(const Bitmap& picture, const Color& color) {
        return static_cast<int>(std::ranges::count(picture.pixels, ToColor32(color)));
    }
};

}  // namespace vantro
